#include "engine/backend/sdl/ShapeMesh.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kMiterLimit = 4;  // longest miter, in half widths, before the join is cut square

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Corner indices with repeats in a row (and a last corner equal to the first) dropped.
void Distinct(const Vector2* pts, uint32_t count, bool closed, std::vector<int>& out) {
    out.clear();
    for (uint32_t i = 0; i < count; ++i)
        if (out.empty() || !(pts[i] == pts[out.back()])) out.push_back(static_cast<int>(i));
    if (closed && out.size() > 1 && pts[out.front()] == pts[out.back()]) out.pop_back();
}

// Inside or on the edge of a triangle whose corners run in the direction `sign`.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float sign) {
    return sign * Cross(b - a, p - a) >= 0 && sign * Cross(c - b, p - b) >= 0 &&
           sign * Cross(a - c, p - c) >= 0;
}

bool IsEar(const Vector2* pts, const std::vector<int>& ring, size_t i, float sign) {
    const size_t m = ring.size();
    const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    const Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
    for (int k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        const Vector2 p = pts[k];
        // A corner touching the ear's corner is no obstacle; one inside it is.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c, sign)) return false;
    }
    return true;
}

void Fan(const std::vector<int>& ring, std::vector<int>& indices) {
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        indices.push_back(ring[0]);
        indices.push_back(ring[i]);
        indices.push_back(ring[i + 1]);
    }
}

Vector2 Normal(Vector2 d) {
    return {-d.y, d.x};
}
}  // namespace

float ShapeMesh::SignedArea2(const Vector2* pts, uint32_t count) {
    float a = 0;
    for (uint32_t i = 0; i < count; ++i) a += Cross(pts[i], pts[(i + 1) % count]);
    return a;
}

bool ShapeMesh::Triangulate(const Vector2* pts, uint32_t count, std::vector<int>& indices) {
    std::vector<int> ring;
    Distinct(pts, count, true, ring);
    if (ring.size() < 3) return true;

    float area = 0;
    for (size_t i = 0; i < ring.size(); ++i) area += Cross(pts[ring[i]], pts[ring[(i + 1) % ring.size()]]);
    if (std::fabs(area) < 1e-6f) return true;  // no inside to fill
    const float sign = area > 0 ? 1.f : -1.f;
    const float eps = std::fabs(area) * 1e-7f;

    // Rects, ellipses and rounded rects are convex: a fan is exact and cheap.
    bool convex = true;
    for (size_t i = 0; i < ring.size() && convex; ++i) {
        const size_t m = ring.size();
        Vector2 a = pts[ring[(i + m - 1) % m]], b = pts[ring[i]], c = pts[ring[(i + 1) % m]];
        convex = sign * Cross(b - a, c - b) >= -eps;
    }
    if (convex) {
        Fan(ring, indices);
        return true;
    }

    while (ring.size() > 3) {
        bool clipped = false;
        const size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            Vector2 a = pts[ring[(i + m - 1) % m]], b = pts[ring[i]], c = pts[ring[(i + 1) % m]];
            float turn = sign * Cross(b - a, c - b);
            if (std::fabs(turn) <= eps) {
                // A corner on a straight edge (or a spike folding back) adds no area.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0 || !IsEar(pts, ring, i, sign)) continue;
            indices.push_back(ring[(i + m - 1) % m]);
            indices.push_back(ring[i]);
            indices.push_back(ring[(i + 1) % m]);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            Fan(ring, indices);
            return false;
        }
    }
    if (std::fabs(Cross(pts[ring[1]] - pts[ring[0]], pts[ring[2]] - pts[ring[1]])) > eps) {
        indices.push_back(ring[0]);
        indices.push_back(ring[1]);
        indices.push_back(ring[2]);
    }
    return true;
}

void ShapeMesh::Stroke(const Vector2* pts, uint32_t count, bool closed, float width,
                       std::vector<Vector2>& verts, std::vector<int>& indices) {
    if (!(width > 0)) return;
    std::vector<int> ring;
    Distinct(pts, count, closed, ring);
    const size_t m = ring.size();
    if (m < 2) return;
    if (m < 3) closed = false;  // two points: a line whichever way
    const float half = width / 2;
    const size_t segments = closed ? m : m - 1;

    // Per corner, the band's left and right edge where the segment before ends (in) and the one after starts
    // (out). They are the same point at a mitred join.
    struct Corner {
        Vector2 leftIn, rightIn, leftOut, rightOut;
    };
    std::vector<Corner> corners(m);
    auto dir = [&](size_t from, size_t to) { return (pts[ring[to]] - pts[ring[from]]).normalized(); };
    for (size_t i = 0; i < m; ++i) {
        const Vector2 p = pts[ring[i]];
        const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < m;
        const Vector2 dIn = hasIn ? dir((i + m - 1) % m, i) : dir(i, i + 1);
        const Vector2 dOut = hasOut ? dir(i, (i + 1) % m) : dIn;
        const Vector2 nIn = Normal(dIn), nOut = Normal(dOut);
        Corner& c = corners[i];
        c.leftIn = p + nIn * half;
        c.rightIn = p - nIn * half;
        c.leftOut = p + nOut * half;
        c.rightOut = p - nOut * half;
        if (!hasIn || !hasOut) continue;
        const Vector2 miter = (nIn + nOut).normalized();
        const float cosHalf = Vector2::Dot(miter, nOut);
        if (cosHalf > 1 / kMiterLimit) {
            const Vector2 off = miter * (half / cosHalf);
            c.leftIn = c.leftOut = p + off;
            c.rightIn = c.rightOut = p - off;
            continue;
        }
        // Too sharp: close the outer gap with one triangle; the inner sides overlap a little.
        const bool leftTurn = Cross(dIn, dOut) > 0;
        const int base = static_cast<int>(verts.size());
        verts.push_back(p);
        verts.push_back(leftTurn ? c.rightIn : c.leftIn);
        verts.push_back(leftTurn ? c.rightOut : c.leftOut);
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    for (size_t s = 0; s < segments; ++s) {
        const Corner& a = corners[s];
        const Corner& b = corners[(s + 1) % m];
        const int base = static_cast<int>(verts.size());
        verts.push_back(a.leftOut);
        verts.push_back(a.rightOut);
        verts.push_back(b.rightIn);
        verts.push_back(b.leftIn);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace engine
