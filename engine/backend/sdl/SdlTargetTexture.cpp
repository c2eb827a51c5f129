#include "engine/backend/sdl/SdlTargetTexture.h"

namespace engine {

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
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) return false;
        w_ = w;
        h_ = h;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture_) == 0) return true;
    Drop();
    return false;
}

void SdlTargetTexture::CopyTo(const SDL_Rect* dst) {
    SDL_RenderCopyEx(renderer_, texture_, nullptr, dst, 0, nullptr,
                     upsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace engine
