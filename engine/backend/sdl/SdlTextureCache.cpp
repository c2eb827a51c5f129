#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// SDL's software renderer maps a texture only two pixels wide (or high) as if it were one pixel, and is
// a pixel off on small ones. Small images are repeated pixel by pixel to 16 or more; texture
// coordinates are relative, so nothing else changes.
constexpr int kSmallestSide = 16;

const SpriteImage& Uploadable(const SpriteImage& image, SpriteImage& scratch) {
    const int fx = image.width < kSmallestSide ? (kSmallestSide + image.width - 1) / image.width : 1;
    const int fy = image.height < kSmallestSide ? (kSmallestSide + image.height - 1) / image.height : 1;
    if (fx == 1 && fy == 1) return image;
    scratch.width = image.width * fx;
    scratch.height = image.height * fy;
    scratch.rgba.resize(static_cast<size_t>(scratch.width) * static_cast<size_t>(scratch.height) * 4);
    for (int y = 0; y < scratch.height; ++y)
        for (int x = 0; x < scratch.width; ++x)
            for (int c = 0; c < 4; ++c)
                scratch.rgba[(static_cast<size_t>(y) * static_cast<size_t>(scratch.width) +
                              static_cast<size_t>(x)) *
                                 4 +
                             static_cast<size_t>(c)] =
                    image.rgba[(static_cast<size_t>(y / fy) * static_cast<size_t>(image.width) +
                                static_cast<size_t>(x / fx)) *
                                   4 +
                               static_cast<size_t>(c)];
    return scratch;
}
}  // namespace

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
    const SpriteImage* decoded = sprite->image();
    if (decoded && decoded->width > 0 && decoded->height > 0) {
        SpriteImage scratch;
        const SpriteImage* image = &Uploadable(*decoded, scratch);
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width,
                                    image->height);
        if (texture && SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4) == 0) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            ++uploads_;
        } else {
            Log::Error("window: cannot make a texture of sprite '" + sprite->id() + "' (" +
                       std::to_string(decoded->width) + "x" + std::to_string(decoded->height) +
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
