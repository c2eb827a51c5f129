#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Clear() {
    for (auto& [sprite, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* SdlTextureCache::Get(const Sprite* sprite) {
    if (!sprite) return nullptr;
    auto it = textures_.find(sprite);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const SpriteImage* image = sprite->image();
    if (image && image->width > 0 && image->height > 0) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width,
                                    image->height);
        if (texture && SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4) == 0) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            ++uploads_;
        } else {
            Log::Error("window: cannot make a texture of sprite '" + sprite->id() + "' (" +
                       std::to_string(image->width) + "x" + std::to_string(image->height) +
                       "): " + SDL_GetError() + "; it draws as a plain quad");
            if (texture) SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    // A failure is kept too, so it is reported once and not retried every frame.
    textures_.emplace(sprite, texture);
    return texture;
}

}  // namespace engine
