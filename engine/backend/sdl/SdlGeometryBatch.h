#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Collects triangles that share a texture and a clip rect and sends them in one SDL_RenderGeometry call,
// so a thousand sprites of one image cost one call. Positions come in screen pixels (origin bottom-left)
// and are flipped to the renderer's top-left origin here.
class SdlGeometryBatch {
  public:
    explicit SdlGeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Positions are drawn relative to the target's top-left corner at (`left`, `top`) in screen pixels:
    // (0, output height) for the window. A `mirrorHeight` above 0 turns the target upside down (rows
    // counted from its bottom), clip rects too.
    void Begin(float left, float top, int mirrorHeight = 0);
    // A rect of target pixels, turned upside down with the target.
    SDL_Rect OnTarget(SDL_Rect r) const {
        if (mirror_ > 0) r.y = mirror_ - (r.y + r.h);
        return r;
    }
    // A point in screen pixels where the target has it (what AddVertex hands to SDL).
    Vector2 OnTarget(Vector2 screen) const {
        const float y = top_ - screen.y;
        return {screen.x - left_, mirror_ > 0 ? static_cast<float>(mirror_) - y : y};
    }
    // The clip of the run in use, in target pixels.
    SDL_Rect clipOnTarget() const { return OnTarget(clip_); }
    // Continues the run when texture and clip are the ones in use, else sends what is collected first.
    void Use(SDL_Texture* texture, const SDL_Rect& clip);
    // The index of the new vertex, for AddTriangle.
    int AddVertex(Vector2 screen, SDL_Color color, Vector2 texCoord = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Vector2 corners[4], SDL_Color color, const Vector2 texCoords[4]);
    void Flush();
    // The clip of the next run is set anew (after someone else changed the renderer's clip).
    void ForgetClip() { haveClip_ = false; }

    int drawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }
    static SDL_Color ToSdl(Color c);
    // A rect in screen pixels (origin bottom-left) as the renderer's top-left pixels, snapped outwards.
    static SDL_Rect ToSdlRect(Rect r, int outputHeight);

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{};
    bool haveClip_ = false;
    float left_ = 0, top_ = 0;
    int mirror_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
