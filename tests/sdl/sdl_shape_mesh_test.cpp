// Triangles for filled and outlined shapes: exact cover of convex and concave polygons, safe results for
// degenerate and crossing ones, and outline bands of the right width without spikes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/sdl/ShapeMesh.h"

using engine::ShapeMesh;
using engine::Vector2;

namespace {

// Measures the triangle lists of ShapeMesh by area instead of comparing them index by index, so a
// different but equally good split still passes. CoveredArea adds up the triangles that
// Triangulate or Stroke put out, and the table rows hold the area worked out by hand. Gaps make
// the sum too small and overlaps make it too large; for fills the turning direction and the index
// range are checked as well. TriangleArea2 gives twice the signed area, and its sign is the
// turning direction.
float TriangleArea2(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sum of the triangles' unsigned areas, and whether they all turn the same way.
float CoveredArea(const std::vector<Vector2>& pts, const std::vector<int>& idx, bool* sameTurn = nullptr) {
    float sum = 0;
    // A triangle whose doubled area is at most 1e-6 counts for neither side, because rounding
    // alone can decide the sign of a flat one.
    int pos = 0, neg = 0;
    // Stopping at i + 2 < size keeps an incomplete last triple from being read. An empty list
    // gives area 0.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        float a2 = TriangleArea2(pts[static_cast<size_t>(idx[i])], pts[static_cast<size_t>(idx[i + 1])],
                                 pts[static_cast<size_t>(idx[i + 2])]);
        sum += std::fabs(a2) / 2;
        (a2 > 0 ? pos : neg) += std::fabs(a2) > 1e-6f ? 1 : 0;
    }
    if (sameTurn) *sameTurn = pos == 0 || neg == 0;
    return sum;
}

std::vector<Vector2> Reversed(std::vector<Vector2> v) {
    return {v.rbegin(), v.rend()};
}

}  // namespace

TEST(ShapeMeshFill, CoversEverySimplePolygonExactlyInEitherWinding) {
    const struct {
        const char* name;
        std::vector<Vector2> pts;
        float area;
    } cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 400},
        {"arrow (reflex corner first)", {{5, 3}, {10, 0}, {5, 10}, {0, 0}}, 50 - 15},
        {"comb",
         {{0, 0},
          {30, 0},
          {30, 10},
          {25, 10},
          {25, 2},
          {20, 2},
          {20, 10},
          {10, 10},
          {10, 2},
          {5, 2},
          {5, 10},
          {0, 10}},
         30 * 10 - 2 * 5 * 8},
        {"square with a corner on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"repeated corners", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}, 100},
    };
    // Each outline is run in both directions. The arrow row shows how the areas are found: the
    // triangle (0, 0), (10, 0), (5, 10) has area 50, and the notch up to (5, 3) takes away 10 * 3
    // / 2 = 15.
    for (const auto& c : cases) {
        for (const auto& pts : {c.pts, Reversed(c.pts)}) {
            std::vector<int> idx;
            EXPECT_TRUE(ShapeMesh::Triangulate(pts.data(), static_cast<uint32_t>(pts.size()), idx)) << c.name;
            bool sameTurn = false;
            // Overlapping or missing triangles would show as a different total.
            EXPECT_NEAR(CoveredArea(pts, idx, &sameTurn), c.area, 1e-3f) << c.name;
            EXPECT_TRUE(sameTurn) << c.name;
            for (int i : idx) EXPECT_LT(static_cast<size_t>(i), pts.size()) << c.name;
        }
    }
}

// Three points on one line, two points and no points at all count as success without triangles, so
// true does not mean that there is something to draw.
TEST(ShapeMeshFill, DegenerateAndCrossingPolygonsGiveSafeResults) {
    std::vector<int> idx;
    const std::vector<Vector2> line = {{0, 0}, {5, 5}, {10, 10}};
    EXPECT_TRUE(ShapeMesh::Triangulate(line.data(), 3, idx));
    EXPECT_TRUE(idx.empty()) << "a flat polygon has no inside";

    const std::vector<Vector2> two = {{0, 0}, {5, 5}};
    EXPECT_TRUE(ShapeMesh::Triangulate(two.data(), 2, idx));
    EXPECT_TRUE(ShapeMesh::Triangulate(nullptr, 0, idx));
    EXPECT_TRUE(idx.empty());

    // Crossing outlines are not simple polygons; clipping them still ends and stays inside the points.
    const std::vector<Vector2> bowtie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 5}};
    // The return value is left unchecked: the test fixes only that some triangles come out and
    // that their indices name one of the five points.
    ShapeMesh::Triangulate(bowtie.data(), static_cast<uint32_t>(bowtie.size()), idx);
    EXPECT_FALSE(idx.empty());
    for (int i : idx) EXPECT_LT(static_cast<size_t>(i), bowtie.size());
}

// The closed square of width 2 reaches 1 unit to each side of its path, so the band is 12 * 12
// less 8 * 8, which is 80. At the open right angle the miter adds as much outside the corner as it
// takes away inside, so each leg keeps 10 * 2 = 20. Closing two points must not lay a return leg
// over the first, which would count 40 instead of 20.
TEST(ShapeMeshStroke, BandsHaveTheirWidthAlongThePathAndNoOverlapAtMitredCorners) {
    const struct {
        const char* name;
        std::vector<Vector2> pts;
        bool closed;
        float width;
        float area;
    } cases[] = {
        {"open segment", {{0, 0}, {10, 0}}, false, 2, 20},
        {"closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 2, 12 * 12 - 8 * 8},
        {"closed square repeating its first corner",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         true,
         2,
         80},
        {"open right angle", {{0, 0}, {10, 0}, {10, 10}}, false, 2, 10 * 2 + 10 * 2},
        {"straight run through a middle point", {{0, 0}, {5, 0}, {10, 0}}, false, 4, 40},
        {"two points closed is a line", {{0, 0}, {10, 0}}, true, 2, 20},
    };
    for (const auto& c : cases) {
        std::vector<Vector2> verts;
        std::vector<int> idx;
        ShapeMesh::Stroke(c.pts.data(), static_cast<uint32_t>(c.pts.size()), c.closed, c.width, verts, idx);
        EXPECT_NEAR(CoveredArea(verts, idx), c.area, 1e-3f) << c.name;
    }
}

TEST(ShapeMeshStroke, SharpCornersAreCutInsteadOfShootingOut) {
    // A hairpin: a plain miter here would reach far beyond the path.
    const std::vector<Vector2> pts = {{0, 0}, {100, 1}, {0, 2}};
    std::vector<Vector2> verts;
    std::vector<int> idx;
    ShapeMesh::Stroke(pts.data(), 3, false, 4, verts, idx);
    ASSERT_FALSE(idx.empty());
    // The half angle between the legs is about 0.01 radians, so a full miter would run about 2 /
    // 0.01 = 200 units past the tip, to x near 300. The limit here is 116, four widths past the
    // tip.
    for (const Vector2& v : verts) EXPECT_LE(v.x, 100 + 4 * 4.f) << "spike to " << v.x;

    // idx was just required to hold triangles, so it has to be emptied for the next check to speak
    // of the zero-width call.
    verts.clear();
    idx.clear();
    ShapeMesh::Stroke(pts.data(), 3, false, 0, verts, idx);
    EXPECT_TRUE(idx.empty()) << "zero width draws nothing";
}
