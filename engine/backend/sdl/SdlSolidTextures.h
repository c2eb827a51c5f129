#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Small textures of one plain colour each, blended when copied, for filling rects with SDL's per-pixel
// blend. The few colours used last are kept; another takes the place of the one used longest ago.
class SdlSolidTextures {
  public:
    static constexpr int kRows = 64;  // taller rects are copied in bands

    explicit SdlSolidTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSolidTextures();
    SdlSolidTextures(const SdlSolidTextures&) = delete;
    SdlSolidTextures& operator=(const SdlSolidTextures&) = delete;

    // A texture of `format` at least `width` wide and kRows high whose every pixel is `pixel`; null when
    // SDL cannot make one.
    SDL_Texture* Get(Uint32 format, Uint32 pixel, int width);
    void Clear();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Uint32 format = 0, pixel = 0;
        int width = 0;
        uint64_t used = 0;
    };
    bool Fill(Entry& e);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    uint64_t clock_ = 0;
};

}  // namespace engine
