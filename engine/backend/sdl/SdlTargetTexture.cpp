/*
 * Owns one texture that can be drawn into and copied back to the screen. Target makes it on first
 * use or when the size changes and otherwise reuses it with its old contents, so the caller has to
 * draw over all of it.
 */
#include "engine/backend/sdl/SdlTargetTexture.h"

namespace engine {

// The source gives up its pointer, so only one object holds the texture.
SdlTargetTexture::SdlTargetTexture(SdlTargetTexture&& o) noexcept
    : renderer_(o.renderer_), upsideDown_(o.upsideDown_), texture_(o.texture_), w_(o.w_), h_(o.h_) {
    o.texture_ = nullptr;
}

void SdlTargetTexture::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    w_ = h_ = 0;
}

bool SdlTargetTexture::Target(int w, int h) {
    if (!texture_ || w != w_ || h != h_) {
        Drop();
        // The window's own format, so that copying it is no conversion.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            const Uint32 own = SDL_GetWindowPixelFormat(window);
            if (own != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(own) == 4) format = own;
        }
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) return false;
        w_ = w;
        h_ = h;
        // Without blending, the copy replaces what lies beneath, whatever alpha the picture holds.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture_) == 0) return true;
    // A texture that cannot be drawn into is not kept, so the next call starts with a new one.
    Drop();
    return false;
}

void SdlTargetTexture::CopyTo(const SDL_Rect* dst) {
    SDL_RenderCopyEx(renderer_, texture_, nullptr, dst, 0, nullptr,
                     upsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace engine
