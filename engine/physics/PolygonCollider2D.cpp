/*
 * Implements a collider for an arbitrary closed outline: bounds from the extremes of its points,
 * an even-odd inside test, and ray entry through the shared edge routine. The last point joins
 * back to the first, so content need not repeat it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v("points", points);
}

void PolygonCollider2D::OnDeserialized() {
    if (points.size() < 3)
        Log::Warning("PolygonCollider2D on " + (gameObject() ? gameObject()->Path() : std::string("?")) +
                     " has " + std::to_string(points.size()) + " points; it can never be hit");
}

Rect PolygonCollider2D::LocalBounds() const {
    if (points.empty()) return Rect{};
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

namespace {
// Distance of p from the segment ab, squared.
float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len = ab.sqrMagnitude();
    // Clamping keeps the nearest point on the segment; two equal points have no length to divide
    // by, so a itself is used.
    float t = len > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).sqrMagnitude();
}
}  // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    size_t n = points.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last point, which covers the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points[i], b = points[j];
        if (SegmentDistanceSq(p, a, b) <= 1e-12f) return true;  // the outline itself counts, like a box edge
        // Counts edges crossed to the right of p; an odd count is inside. The first test also
        // rules out level edges, whose height would be a zero divisor. In the square from (0, 0)
        // to (2, 2), the point (1, 1) crosses only the edge at x = 2.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::EntryLocal(Vector2 p, Vector2 d, float& t) const {
    if (points.size() < 3) return false;
    return EntryThroughEdges(points.data(), points.size(), p, d, t);
}

}  // namespace engine
