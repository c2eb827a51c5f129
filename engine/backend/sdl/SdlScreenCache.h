#pragma once
#include <SDL.h>

#include <climits>
#include <functional>

#include "engine/backend/sdl/SdlTargetTexture.h"
#include "engine/render/DrawList.h"

namespace engine {

// The whole screen kept in a texture while the world stands still: every camera's picture and the
// canvases' primitives from the bottom up to the first one still changing (a menu's moving bar, a popup
// fading in). A frame copies it and draws only the canvases' rest.
class SdlScreenCache {
  public:
    // Draws list[0, to) into the current target, which covers the screen, each primitive cut to its clip.
    using DrawAll = std::function<void(const DrawList& list, size_t to)>;

    // `upsideDown`: the picture is drawn turned over and copied back turned over.
    SdlScreenCache(SDL_Renderer* renderer, bool upsideDown)
        : renderer_(renderer), texture_(renderer, upsideDown) {}
    SdlScreenCache(const SdlScreenCache&) = delete;
    SdlScreenCache& operator=(const SdlScreenCache&) = delete;

    // Draws list[0, n) through the kept picture, remade when needed, and returns n (the caller draws the
    // rest), or 0 when it drew nothing. `previous` is the list drawn last (null: none).
    size_t Draw(const DrawList& list, const DrawList* previous, int outputWidth, int outputHeight,
                const DrawAll& drawAll);
    size_t kept() const { return texture_.has() ? count_ : 0; }
    int rebuilds() const { return rebuilds_; }
    void Drop();

  private:
    bool Build(const DrawList& list, size_t count, int w, int h, const DrawAll& drawAll);

    SDL_Renderer* renderer_;
    SdlTargetTexture texture_;
    DrawList kept_;
    size_t count_ = 0;  // primitives it holds, from the first
    size_t candidate_ = SIZE_MAX;
    int frames_ = 0;
    int rebuilds_ = 0;
};

}  // namespace engine
