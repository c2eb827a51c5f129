#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// The pixels SDL's software renderer fills for a list of plain triangles, worked out as SDL does it
// (corners cut to whole pixels, a pixel taken when its centre is inside, the top-left rule on edges), as
// rects. Pure integer geometry, so it can be checked against SDL pixel for pixel.
class TriangleSpans {
  public:
    // Corners as handed to SDL_RenderGeometry, in target pixels. `bounds` is what may be drawn (the target
    // cut to the clip rect). A pixel SDL fills twice (where triangles overlap) is in two of the rects. False
    // when a corner lies so far out that SDL's own integer arithmetic would overflow; `rects` is then
    // unspecified.
    bool Cover(const Vector2* pts, const int* indices, size_t indexCount, const SDL_Rect& bounds,
               std::vector<SDL_Rect>& rects);

    // Corners further out than this (in pixels, either way) are not worked out.
    static constexpr float kLargest = 4096;

  private:
    struct Span {
        int row, x0, x1;  // pixels x0..x1, both included
    };
    void AddTriangle(const SDL_Point& a, const SDL_Point& b, const SDL_Point& c, const SDL_Rect& bounds);
    void MergeRows(const SDL_Rect& bounds, std::vector<SDL_Rect>& rects);
    void RowLayer(size_t from, size_t to, int layer, int& deepest);

    struct Event {
        int x, change;
    };
    std::vector<Span> spans_;   // scratch, by triangle
    std::vector<Span> sorted_;  // scratch, by row
    std::vector<int> rowStart_;
    std::vector<Span> row_, open_;
    std::vector<Event> events_;
};

}  // namespace engine
