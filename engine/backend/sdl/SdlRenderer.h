#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlGeometryBatch.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draws a draw list with an SDL renderer, back to front as listed: camera clears, sprites (textured quads,
// cached per sprite), vector shapes and lines (triangles through SDL_RenderGeometry) and texts (cached
// line textures), each cut to its primitive's clip rect.
class SdlRenderer {
  public:
    struct Stats {
        int primitives = 0;
        int drawCalls = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, std::string fontPath);

    // Fills the whole output black, then draws the list. Does not present.
    void Draw(const DrawList& list);

    const Stats& stats() const { return stats_; }
    SdlTextureCache& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }

  private:
    void ForgetOnEngineReset();
    void DrawClear(const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawSprite(const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawShape(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawLine(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void DrawText(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip);
    void AddStroke(const Vector2* pts, uint32_t count, bool closed, float width, SDL_Color color);

    SDL_Renderer* renderer_;
    SdlGeometryBatch batch_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    int outputWidth_ = 0, outputHeight_ = 0;
    uint32_t resetEpoch_ = 0;
    Stats stats_;
    std::vector<int> indices_;  // scratch
    std::vector<Vector2> verts_;
};

}  // namespace engine
