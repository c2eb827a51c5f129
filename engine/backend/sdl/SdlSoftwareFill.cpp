/*
 * Works out which pixels a set of triangles covers, as rects, and blends them by copying from a
 * one-colour texture. Fill first rules out the cases it must leave to SDL, with SdlMakesRect and
 * BlendFormat deciding two of them, then gets the rects from the spans and the texture from the
 * solid texture cache. The rect list and pixel format are kept between calls to spare allocations.
 */
#include "engine/backend/sdl/SdlSoftwareFill.h"

#include <algorithm>

namespace engine {

SdlSoftwareFill::~SdlSoftwareFill() {
    if (format_) SDL_FreeFormat(format_);
}

// Only neighbouring triangles are compared, and shared corners are counted by index, not by
// position. Take corners 0 (0,0), 1 (10,0), 2 (10,5), 3 (0,5) and triangles 0 1 2 and 0 2 3: two
// indices are shared, A is 0, B is 2, C is 3 and C2 is 1. Both C and C2 take one coordinate from A
// and the other from B, so the answer is true.
bool SdlSoftwareFill::SdlMakesRect(const Vector2* pts, const int* indices, size_t indexCount) {
    // SDL's test, step by step: a triangle sharing two corners with the one before, where the corner top
    // left of the three, the one bottom right and each pair's third corner make a rect.
    int prev[3] = {-1, -1, -1};
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int shared = 0;
        for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
        if (shared == 2) {
            const Vector2 a0 = pts[k[0]], a1 = pts[k[1]], a2 = pts[k[2]];
            int A, B;
            if (a0.x <= a1.x && a0.y <= a1.y)
                A = (a0.x <= a2.x && a0.y <= a2.y) ? k[0] : k[2];
            else
                A = (a1.x <= a2.x && a1.y <= a2.y) ? k[1] : k[2];
            if (a0.x >= a1.x && a0.y >= a1.y)
                B = (a0.x >= a2.x && a0.y >= a2.y) ? k[0] : k[2];
            else
                B = (a1.x >= a2.x && a1.y >= a2.y) ? k[1] : k[2];
            const int C = (k[0] != A && k[0] != B) ? k[0] : (k[1] != A && k[1] != B) ? k[1] : k[2];
            const int C2 = (prev[0] != A && prev[0] != B)   ? prev[0]
                           : (prev[1] != A && prev[1] != B) ? prev[1]
                                                            : prev[2];
            const Vector2 a = pts[A], b = pts[B];
            auto corner = [&](Vector2 c) { return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x); };
            if (corner(pts[C]) && corner(pts[C2])) return true;
        }
        // The current triangle becomes the one before even when it made no rect, so each is tested
        // against its direct neighbour.
        std::copy(k, k + 3, prev);
    }
    return false;
}

Uint32 SdlSoftwareFill::BlendFormat() {
    Uint32 target = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer_)) {
        if (SDL_QueryTexture(t, &target, nullptr, nullptr, nullptr) != 0) return 0;
    } else {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!surface) return 0;
        target = surface->format->format;
    }
    // The solid textures are written as one Uint32 per pixel, so only four-byte formats can be
    // used.
    if (SDL_BYTESPERPIXEL(target) != 4) return 0;
    // SDL blends a triangle from a picture in the target's format, or ARGB where the target has no alpha.
    return SDL_ISPIXELFORMAT_ALPHA(target) ? target : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

// Every return of false comes before the first copy, so the caller can hand the same triangles to
// SDL without blending any pixel twice.
bool SdlSoftwareFill::Fill(const Vector2* pts, const int* indices, size_t indexCount, SDL_Color color,
                           const SDL_Rect& clip) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    if (sx != 1 || sy != 1 || view.x != 0 || view.y != 0) return false;
    if (SdlMakesRect(pts, indices, indexCount)) return false;
    const Uint32 format = BlendFormat();
    if (format == 0) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    // The spans are bounded by the clip and the visible target together, so no rects are made for
    // pixels off screen.
    const SDL_Rect target{0, 0, std::min(w, view.w), std::min(h, view.h)};
    SDL_Rect bounds{};
    if (!SDL_IntersectRect(&clip, &target, &bounds)) return true;  // nothing of it shows
    if (!spans_.Cover(pts, indices, indexCount, bounds, rects_)) return false;
    if (rects_.empty()) return true;

    // The pixel format is allocated again only when the blend format differs from the last one,
    // such as when drawing moves from the window to a target texture.
    if (!format_ || format_->format != format) {
        if (format_) SDL_FreeFormat(format_);
        format_ = SDL_AllocFormat(format);
        if (!format_) return false;
    }
    const Uint32 pixel = SDL_MapRGBA(format_, color.r, color.g, color.b, color.a);
    // One texture serves all the rects, so it has to be as wide as the widest of them.
    int widest = 0;
    for (const SDL_Rect& r : rects_) widest = std::max(widest, r.w);
    SDL_Texture* solid = solids_.Get(format, pixel, widest);
    if (!solid) return false;
    for (const SDL_Rect& r : rects_) {
        // The texture is only kRows high, so a rect 150 high is copied in bands of 64, 64 and 22.
        // Source and destination have the same size, which keeps the copy free of scaling.
        for (int y = 0; y < r.h; y += SdlSolidTextures::kRows) {
            const int band = std::min(SdlSolidTextures::kRows, r.h - y);
            const SDL_Rect from{0, 0, r.w, band}, to{r.x, r.y + y, r.w, band};
            SDL_RenderCopy(renderer_, solid, &from, &to);
        }
    }
    return true;
}

}  // namespace engine
