#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlCameraCache.h"
#include "engine/backend/sdl/SdlGeometryBatch.h"
#include "engine/backend/sdl/SdlScreenCache.h"
#include "engine/backend/sdl/SdlSoftwareFill.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draws a draw list with an SDL renderer, back to front as listed: camera clears, sprites (textured quads,
// cached per sprite), vector shapes and lines (triangles through SDL_RenderGeometry) and texts (cached
// line textures), each cut to its primitive's clip rect. Each camera's picture goes through an
// SdlCameraCache, so what stopped changing is drawn once; it remembers the list it drew last, so the
// window can leave a frame that would look the same undrawn. While no camera's picture changes, an
// SdlScreenCache keeps the whole screen up to the first canvas primitive still changing.
class SdlRenderer {
  public:
    struct Stats {
        int primitives = 0;
        int drawCalls = 0;
        int fromCache = 0;      // primitives shown by copying a camera's kept picture
        int cacheRebuilds = 0;  // kept pictures drawn again, since the renderer was made
    };

    SdlRenderer(SDL_Renderer* renderer, std::string fontPath);

    // Fills the whole output black, then draws the list. Does not present. `fromNothing` draws every
    // primitive itself, keeping the cameras' pictures for the next frame.
    void Draw(const DrawList& list, bool fromNothing = false);
    // Whether Draw(list) would show something else than the last Draw left (a camera's picture copied
    // moved counts, as the next Draw makes it exact).
    bool Changed(const DrawList& list) const;
    // Off: every primitive is drawn from nothing, every frame (what the caches are compared with).
    void SetCaching(bool on);
    bool caching() const { return caching_; }
    // The next frame is drawn whatever it holds, and the kept pictures are made again (the window was
    // uncovered, or the renderer lost its textures).
    void Forget();

    const Stats& stats() const { return stats_; }
    SdlTextureCache& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }

  private:
    void ForgetOnEngineReset();
    void DrawOne(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawRun(const DrawList& list, size_t from, size_t to, const Rect& box);
    void DrawAll(const DrawList& list, size_t to);
    void DrawCameras(const DrawList& list, size_t from, size_t to);
    void DrawClear(const DrawPrimitive& p, const SDL_Rect& clip, const SDL_Rect& fill);
    void DrawSprite(const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawShape(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawLine(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawText(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void AddStroke(const Vector2* pts, uint32_t count, bool closed, float width, SDL_Color color);

    bool FillOnSoftware(const Vector2* pts, uint32_t count, SDL_Color color);

    SDL_Renderer* renderer_;
    SdlGeometryBatch batch_;
    SdlSoftwareFill softwareFill_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    int outputWidth_ = 0, outputHeight_ = 0;
    uint32_t resetEpoch_ = 0;
    Stats stats_;
    std::vector<int> indices_;  // scratch
    std::vector<Vector2> verts_;
    std::vector<Vector2> onTarget_;
    bool mirror_;  // kept pictures are drawn upside down (see DrawsTargetsUpsideDown)
    bool software_;
    bool caching_ = true;
    bool fromNothing_ = false;  // this Draw, or the screen picture being made, skips the cameras' pictures
    size_t cameraCount_ = 0;    // cameras the last DrawCameras met
    std::vector<SdlCameraCache> cameras_;  // by the order of their Clear in the list
    SdlCameraCache::DrawRun drawRun_;
    SdlScreenCache screen_;
    SdlScreenCache::DrawAll drawAll_;
    DrawList last_;  // what the last Draw drew
    bool haveLast_ = false;
    bool inexact_ = false;  // the last Draw copied a camera's picture moved
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<size_t> lastClears_;  // scratch: where last_'s cameras start
};

}  // namespace engine
