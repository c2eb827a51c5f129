/*
 * Gathers vertices and indices until the texture or clip changes, then sends them to SDL in one
 * call. Begin places the target, Use opens or continues a run, the Add methods fill it and Flush
 * sends it. Code that draws on the renderer directly has to Flush first to keep the drawing order,
 * and ForgetClip if it changed the clip.
 */
#include "engine/backend/sdl/SdlGeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN passes through clamp and has no defined rounding, so it becomes 0 first. 0.5 gives 127.5,
// which rounds to 128.
SDL_Color SdlGeometryBatch::ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::isnan(v) ? 0 : std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Rect SdlGeometryBatch::ToSdlRect(Rect r, int outputHeight) {
    const float x0 = std::floor(r.x), x1 = std::ceil(r.x + r.width);
    // With an output 720 high, a rect from y 10.5 to 30.5 covers rows 689.5 to 709.5 and snaps to
    // 689 to 710, 21 rows.
    const float top = std::floor(static_cast<float>(outputHeight) - (r.y + r.height));
    const float bottom = std::ceil(static_cast<float>(outputHeight) - r.y);
    return SDL_Rect{static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1 - x0),
                    static_cast<int>(bottom - top)};
}

// Throws away whatever is still collected, so Flush comes before it.
void SdlGeometryBatch::Begin(float left, float top, int mirrorHeight) {
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    haveClip_ = false;
    left_ = left;
    top_ = top;
    mirror_ = mirrorHeight;
}

void SdlGeometryBatch::Use(SDL_Texture* texture, const SDL_Rect& clip) {
    const bool sameClip =
        haveClip_ && clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h;
    if (texture == texture_ && sameClip) return;
    // Must run before texture_ and the clip change, as the collected triangles belong to the old
    // ones.
    Flush();
    texture_ = texture;
    if (!sameClip) {
        clip_ = clip;
        haveClip_ = true;
        const SDL_Rect cut = OnTarget(clip_);
        SDL_RenderSetClipRect(renderer_, &cut);
    }
}

int SdlGeometryBatch::AddVertex(Vector2 screen, SDL_Color color, Vector2 texCoord) {
    const Vector2 at = OnTarget(screen);
    vertices_.push_back(SDL_Vertex{{at.x, at.y}, color, {texCoord.x, texCoord.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void SdlGeometryBatch::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void SdlGeometryBatch::AddQuad(const Vector2 corners[4], SDL_Color color, const Vector2 texCoords[4]) {
    int v0 = AddVertex(corners[0], color, texCoords[0]);
    AddVertex(corners[1], color, texCoords[1]);
    AddVertex(corners[2], color, texCoords[2]);
    AddVertex(corners[3], color, texCoords[3]);
    AddTriangle(v0, v0 + 1, v0 + 2);
    AddTriangle(v0, v0 + 2, v0 + 3);
}

// Earlier vertex indices are void afterwards, but texture and clip stay, so the same run can go
// on.
void SdlGeometryBatch::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
