#pragma once
#include <SDL.h>

#include <unordered_map>

namespace engine {

class Sprite;

// One texture per image sprite, made the first time the sprite is drawn and kept while the renderer
// lives (sprites are loaded once per run). A sprite with no pixels, or one the renderer cannot take,
// has no texture and draws as a plain quad of its tint.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    SDL_Texture* Get(const Sprite* sprite);
    void Clear();
    size_t size() const { return textures_.size(); }
    int uploads() const { return uploads_; }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, SDL_Texture*> textures_;
    int uploads_ = 0;
};

}  // namespace engine
