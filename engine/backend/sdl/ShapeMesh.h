#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Triangles for the vector primitives of the draw list. Pure geometry, so the window's drawing rules can be
// checked without a window. Indices point into the points given (Triangulate) or into `verts` (Stroke).
class ShapeMesh {
  public:
    // Ear clipping of a simple polygon in either winding. Collinear and repeated corners are fine. A
    // polygon that cannot be clipped (it crosses itself) is filled as a fan from its first corner, and the
    // result is false; fewer than three corners give no triangles.
    static bool Triangulate(const Vector2* pts, uint32_t count, std::vector<int>& indices);

    // A band `width` wide centred on the polyline (closed: back to the first point), with mitred joins; a
    // join sharper than the miter limit is cut square so a spike never shoots out of the shape.
    static void Stroke(const Vector2* pts, uint32_t count, bool closed, float width,
                       std::vector<Vector2>& verts, std::vector<int>& indices);

    // Twice the signed area: positive when the corners run counter-clockwise (y up).
    static float SignedArea2(const Vector2* pts, uint32_t count);
};

}  // namespace engine
