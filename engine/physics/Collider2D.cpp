/*
 * Carries world points and rays into a shape's own frame, where the virtual tests of the derived
 * class answer, and returns the results in world terms. Both probes check the object and its scale
 * first, because the conversion uses the object unchecked and has to invert its scale. The box
 * goes the other way, from local corners out to the world.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void Collider2D::VisitFields(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("offset", offset);
}

bool Collider2D::HasArea() const {
    if (!gameObject()) return false;
    Vector3 s = gameObject()->transform().lossyScale();
    return s.x != 0 && s.y != 0;
}

Vector2 Collider2D::ToShape(Vector2 world) const {
    Vector3 local = gameObject()->transform().InverseTransformPoint(Vector3{world.x, world.y, 0});
    return Vector2{local.x, local.y} - offset;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    return HasArea() && ContainsLocal(ToShape(world));
}

bool Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
    if (!HasArea()) return false;
    Vector2 p = ToShape(origin);
    if (ContainsLocal(p)) {
        distance = 0;
        return true;
    }
    // The object's transform is affine, so a distance along the world ray is the same parameter locally.
    Vector2 d = ToShape(origin + direction) - p;
    float t = 0;
    // d is deliberately not normalized, which keeps t in world units. At scale 2, a unit box and a
    // ray from (-5, 0) along (1, 0) give p = (-2.5, 0) and d = (0.5, 0), so t = 4, the world
    // distance to the edge at -1.
    if (!EntryLocal(p, d, t) || t > maxDistance) return false;
    distance = t;
    return true;
}

Rect Collider2D::bounds() const {
    if (!gameObject()) return Rect{};
    Rect r = LocalBounds();
    const Transform& tr = gameObject()->transform();
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    // Under rotation any corner can become an extreme, so all four are transformed.
    for (Vector2 c : corners) {
        Vector3 w = tr.TransformPoint(Vector3{c.x + offset.x, c.y + offset.y, 0});
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::EntryThroughEdges(const Vector2* corners, size_t count, Vector2 p, Vector2 d, float& t) {
    bool hit = false;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = corners[i];
        Vector2 e = corners[(i + 1) % count] - a;
        // Solves p + d*s = a + e*u with cross products; denom is zero when ray and edge are
        // parallel.
        float denom = d.x * e.y - d.y * e.x;
        if (std::fabs(denom) < 1e-12f) continue;  // parallel to this edge
        Vector2 ap = a - p;
        float s = (ap.x * e.y - ap.y * e.x) / denom;  // along the ray
        float u = (ap.x * d.y - ap.y * d.x) / denom;  // along the edge
        // The hit must lie ahead of the start and within the edge; the smallest s wins, so corner
        // order does not matter.
        if (s >= 0 && u >= 0 && u <= 1 && s < best) {
            best = s;
            hit = true;
        }
    }
    if (hit) t = best;
    return hit;
}

}  // namespace engine
