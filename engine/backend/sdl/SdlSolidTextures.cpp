/*
 * Holds a small list of one-colour textures and finds, refills or replaces one on request. A
 * counter raised on every Get marks when an entry was last used, which decides the one to give
 * way. The textures stay owned here, and a later Get may refill or destroy one handed out before.
 */
#include "engine/backend/sdl/SdlSolidTextures.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kKept = 12;  // a popup uses about six colours a frame
}

SdlSolidTextures::~SdlSolidTextures() {
    Clear();
}

void SdlSolidTextures::Clear() {
    for (Entry& e : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

bool SdlSolidTextures::Fill(Entry& e) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture, nullptr, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < kRows; ++y) {
        // Rows are stepped by the pitch SDL returns, which may be larger than the width times
        // four.
        Uint32* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        std::fill(row, row + e.width, e.pixel);
    }
    SDL_UnlockTexture(e.texture);
    return true;
}

SDL_Texture* SdlSolidTextures::Get(Uint32 format, Uint32 pixel, int width) {
    ++clock_;
    Entry* oldest = nullptr;
    for (Entry& e : entries_) {
        if (e.format == format && e.pixel == pixel && e.width >= width) {
            e.used = clock_;
            return e.texture;
        }
        if (!oldest || e.used < oldest->used) oldest = &e;
    }
    if (entries_.size() < kKept) {
        entries_.emplace_back();
        oldest = &entries_.back();
    }
    Entry& e = *oldest;
    // A change of colour alone keeps the texture and rewrites its pixels; another format or a
    // greater width needs a new one. A width of 300 is made 512, and 256 stays 256.
    if (!e.texture || e.format != format || e.width < width) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        // Rounded up, so a slightly wider rect later does not make it again.
        e.width = (width + 255) / 256 * 256;
        e.format = format;
        e.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, e.width, kRows);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    e.pixel = pixel;
    e.used = clock_;
    // On failure the entry is blanked, so no half-made texture can be found later, and its use
    // mark of 0 makes it the first to be replaced once the list is full.
    if (!e.texture || !Fill(e)) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
        return nullptr;
    }
    return e.texture;
}

}  // namespace engine
