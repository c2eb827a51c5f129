#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v("size", size);
}

// A negative size in content reads as its magnitude rather than making the box vanish.
Rect BoxCollider2D::LocalBounds() const {
    float w = std::fabs(size.x), h = std::fabs(size.y);
    return Rect{-w / 2, -h / 2, w, h};
}

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
    return LocalBounds().Contains(p);
}

bool BoxCollider2D::EntryLocal(Vector2 p, Vector2 d, float& t) const {
    Rect r = LocalBounds();
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    return EntryThroughEdges(corners, 4, p, d, t);
}

}  // namespace engine
