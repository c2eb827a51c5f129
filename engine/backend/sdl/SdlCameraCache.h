#pragma once
#include <SDL.h>

#include <climits>
#include <functional>

#include "engine/backend/sdl/SdlTargetTexture.h"
#include "engine/render/DrawList.h"

namespace engine {

// One camera's picture kept in a texture: its clear and the longest run of its primitives, from the
// bottom, that has stopped changing. A frame copies the texture and draws only the rest on top; a camera
// that pans moves the copy, since everything it draws moved alike. The texture reaches past the view
// (up to a view's size on each side, where there is something to draw), so a pan redraws it only when
// the view leaves it. A moved copy is off by up to half a pixel (it moves by whole pixels); the first
// frame that stands still is drawn exactly again.
class SdlCameraCache {
  public:
    // Draws list[from, to) into the current target, a Clear filling all of it, with `box` (screen pixels,
    // y up) as the target's extent.
    using DrawRun = std::function<void(const DrawList& list, size_t from, size_t to, const Rect& box)>;

    // How far past the view the picture reaches, in view sizes on each side; the world pass must leave
    // in what lies there (WorldDrawPass::SetCullMargin).
    static constexpr float kReach = 1;
    // A run must hold still this many frames before the kept picture grows over it.
    static constexpr int kGrowFrames = 30;

    // `upsideDown`: the picture is drawn turned over and copied back turned over.
    SdlCameraCache(SDL_Renderer* renderer, bool upsideDown)
        : renderer_(renderer), texture_(renderer, upsideDown) {}
    SdlCameraCache(const SdlCameraCache&) = delete;
    SdlCameraCache& operator=(const SdlCameraCache&) = delete;
    SdlCameraCache(SdlCameraCache&&) noexcept = default;

    // Draws the camera whose Clear is list[clearAt] and whose primitives end before `end` through the
    // kept picture, remade when needed; `previous` is the list drawn last (null: none), `previousClearAt`
    // the same camera's Clear in it (or SIZE_MAX). Returns how many primitives after the Clear were drawn
    // (the caller draws the rest), or -1 when nothing was (the caller draws all of it).
    int Draw(const DrawList& list, size_t clearAt, size_t end, const DrawList* previous,
             size_t previousClearAt, int outputHeight, const DrawRun& drawRun);
    // Whether the last Draw copied the picture moved.
    bool inexact() const { return inexact_; }
    int kept() const { return texture_.has() ? count_ : 0; }
    int rebuilds() const { return rebuilds_; }
    void Drop();

  private:
    bool Build(const DrawList& list, size_t clearAt, int count, const DrawRun& drawRun);
    bool ViewInside(const Rect& view, Vector2 shift) const;

    SDL_Renderer* renderer_;
    SdlTargetTexture texture_;
    Rect box_;       // what the texture holds, in screen pixels (y up) at the time it was drawn
    DrawList kept_;  // the list it was drawn from
    size_t keptClear_ = 0;
    int count_ = 0;            // primitives after the Clear it holds
    int candidate_ = INT_MAX;  // the shortest run that held still in the frames since it was drawn
    int frames_ = 0;
    int rebuilds_ = 0;
    bool inexact_ = false;
};

}  // namespace engine
