#pragma once
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlSolidTextures.h"
#include "engine/backend/sdl/TriangleSpans.h"
#include "engine/core/Vector2.h"

namespace engine {

// Fills plain triangles on SDL's software renderer with the very pixels SDL_RenderGeometry would give,
// blending each pixel once. SDL fills every triangle through a picture of the triangle's whole bounding
// box, so the fan of a large rounded rect blends the rect's area dozens of times; here the pixels SDL
// would take are worked out (TriangleSpans) and blended by copying rects of a plain texture, which goes
// through the same per-pixel blend as SDL's triangles.
class SdlSoftwareFill {
  public:
    explicit SdlSoftwareFill(SDL_Renderer* renderer) : renderer_(renderer), solids_(renderer) {}
    ~SdlSoftwareFill();
    SdlSoftwareFill(const SdlSoftwareFill&) = delete;
    SdlSoftwareFill& operator=(const SdlSoftwareFill&) = delete;

    // `pts` in the current target's pixels, as SDL_RenderGeometry would get them, `clip` the clip rect
    // set on the renderer, blending on. False when nothing was drawn and the triangles are to go through
    // SDL: a pixel SDL would blend twice, two triangles SDL itself turns into a rect (its fast path, with
    // its own rounding), corners too far out, a scaled or moved viewport, or a target of another kind.
    bool Fill(const Vector2* pts, const int* indices, size_t indexCount, SDL_Color color,
              const SDL_Rect& clip);
    void Clear() { solids_.Clear(); }

    // Whether SDL's software renderer would fill two of these triangles as one rect (SDL_RenderGeometry
    // looks for pairs forming an axis-aligned rect of one colour).
    static bool SdlMakesRect(const Vector2* pts, const int* indices, size_t indexCount);

  private:
    // The format of the picture SDL blends a triangle through, for the current target (0: unknown).
    Uint32 BlendFormat();

    SDL_Renderer* renderer_;
    TriangleSpans spans_;
    SdlSolidTextures solids_;
    std::vector<SDL_Rect> rects_;
    SDL_PixelFormat* format_ = nullptr;  // of the last blend format met
};

}  // namespace engine
