/*
 * Supplies the disc's bounds, inside test and ray entry to the base class, which has already moved
 * points and rays into the disc's frame. A negative radius acts as its magnitude throughout.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v("radius", radius);
}

Rect CircleCollider2D::LocalBounds() const {
    float r = std::fabs(radius);
    return Rect{-r, -r, 2 * r, 2 * r};
}

bool CircleCollider2D::ContainsLocal(Vector2 p) const {
    return p.sqrMagnitude() <= radius * radius;
}

bool CircleCollider2D::EntryLocal(Vector2 p, Vector2 d, float& t) const {
    // |p + d t|^2 = r^2, taking the nearer root in front of the origin.
    float a = Vector2::Dot(d, d);
    float b = 2 * Vector2::Dot(p, d);
    float c = p.sqrMagnitude() - radius * radius;
    float disc = b * b - 4 * a * c;
    // Checked before the division and the square root. With p = (-2, 0), d = (1, 0) and radius
    // 0.5, disc is 16 - 15 = 1 and root is (4 - 1) / 2 = 1.5.
    if (a <= 0 || disc < 0) return false;
    float root = (-b - std::sqrt(disc)) / (2 * a);
    if (root < 0) return false;
    t = root;
    return true;
}

}  // namespace engine
