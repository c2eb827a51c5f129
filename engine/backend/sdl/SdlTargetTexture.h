#pragma once
#include <SDL.h>

namespace engine {

// A texture the renderer draws into and then copies, unblended and unscaled, onto the window: the kept
// pictures of SdlCameraCache and SdlScreenCache. `upsideDown` copies it turned over, for pictures drawn
// upside down.
class SdlTargetTexture {
  public:
    SdlTargetTexture(SDL_Renderer* renderer, bool upsideDown)
        : renderer_(renderer), upsideDown_(upsideDown) {}
    ~SdlTargetTexture() { Drop(); }
    SdlTargetTexture(const SdlTargetTexture&) = delete;
    SdlTargetTexture& operator=(const SdlTargetTexture&) = delete;
    SdlTargetTexture(SdlTargetTexture&& other) noexcept;

    // Makes it `w` x `h` (kept when it already is) and the renderer's target; false when it cannot.
    bool Target(int w, int h);
    // Draws on the window again.
    void Untarget() { SDL_SetRenderTarget(renderer_, nullptr); }
    // Copies all of it to `dst` (null: the whole window).
    void CopyTo(const SDL_Rect* dst);
    void Drop();

    bool has() const { return texture_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    SDL_Renderer* renderer_;
    bool upsideDown_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace engine
