#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Bumped by every engine reset: sprites are deleted then, so cached textures keyed by them are stale.
uint32_t& ResetEpoch() {
    static uint32_t epoch = 0;
    return epoch;
}
const bool g_registered = (StaticReset::Register([] { ++ResetEpoch(); }), true);

// The clip rect in the renderer's top-left pixels, snapped outwards to whole pixels.
SDL_Rect ToSdlClip(Rect clip, int outputHeight) {
    const float x0 = std::floor(clip.x), x1 = std::ceil(clip.x + clip.width);
    const float top = std::floor(static_cast<float>(outputHeight) - (clip.y + clip.height));
    const float bottom = std::ceil(static_cast<float>(outputHeight) - clip.y);
    return SDL_Rect{static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1 - x0),
                    static_cast<int>(bottom - top)};
}

bool Visible(Color c) {
    return c.a > 0.f;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), batch_(renderer), textures_(renderer), texts_(renderer, std::move(fontPath)) {
    (void)g_registered;
    resetEpoch_ = ResetEpoch();
}

void SdlRenderer::ForgetOnEngineReset() {
    if (resetEpoch_ == ResetEpoch()) return;
    resetEpoch_ = ResetEpoch();
    textures_.Clear();
}

void SdlRenderer::Draw(const DrawList& list) {
    ForgetOnEngineReset();
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    batch_.Begin(outputHeight_);
    stats_ = Stats{};
    for (const DrawPrimitive& p : list.primitives()) {
        const SDL_Rect clip = ToSdlClip(p.clip, outputHeight_);
        if (clip.w <= 0 || clip.h <= 0) continue;
        ++stats_.primitives;
        switch (p.kind) {
            case DrawKind::Clear:
                DrawClear(p, clip);
                break;
            case DrawKind::Sprite:
                DrawSprite(p, clip);
                break;
            case DrawKind::Shape:
                DrawShape(list, p, clip);
                break;
            case DrawKind::Line:
                DrawLine(list, p, clip);
                break;
            case DrawKind::Text:
                DrawText(list, p, clip);
                break;
        }
    }
    batch_.Flush();
    stats_.drawCalls = batch_.drawCalls();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
}

void SdlRenderer::DrawClear(const DrawPrimitive& p, const SDL_Rect& clip) {
    // A camera's background replaces what is under it, alpha included.
    batch_.Flush();
    batch_.ForgetClip();
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_Color c = SdlGeometryBatch::ToSdl(p.color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect fill = ToSdlClip(p.rect, outputHeight_);
    SDL_RenderFillRect(renderer_, &fill);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawSprite(const DrawPrimitive& p, const SDL_Rect& clip) {
    if (!Visible(p.color)) return;
    SDL_Texture* texture = textures_.Get(p.sprite);
    batch_.Use(texture, clip);
    // uv runs from the bottom-left corner to the top-right one in image space (y up); textures are y down.
    const float u0 = p.uv.x, u1 = p.uv.x + p.uv.width;
    const float v0 = 1 - p.uv.y, v1 = 1 - (p.uv.y + p.uv.height);
    const Vector2 tex[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    batch_.AddQuad(p.quad, SdlGeometryBatch::ToSdl(p.color), tex);
}

void SdlRenderer::AddStroke(const Vector2* pts, uint32_t count, bool closed, float width, SDL_Color color) {
    verts_.clear();
    indices_.clear();
    ShapeMesh::Stroke(pts, count, closed, width, verts_, indices_);
    if (indices_.empty()) return;
    const int base = batch_.AddVertex(verts_[0], color);
    for (size_t i = 1; i < verts_.size(); ++i) batch_.AddVertex(verts_[i], color);
    for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        batch_.AddTriangle(base + indices_[i], base + indices_[i + 1], base + indices_[i + 2]);
}

void SdlRenderer::DrawShape(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    const Vector2* pts = list.Points(p);
    if (!pts || p.pointCount < 3) return;
    batch_.Use(nullptr, clip);
    if (Visible(p.fill)) {
        indices_.clear();
        ShapeMesh::Triangulate(pts, p.pointCount, indices_);
        if (!indices_.empty()) {
            const SDL_Color c = SdlGeometryBatch::ToSdl(p.fill);
            const int base = batch_.AddVertex(pts[0], c);
            for (uint32_t i = 1; i < p.pointCount; ++i) batch_.AddVertex(pts[i], c);
            for (size_t i = 0; i + 2 < indices_.size(); i += 3)
                batch_.AddTriangle(base + indices_[i], base + indices_[i + 1], base + indices_[i + 2]);
        }
    }
    if (p.outlineWidth > 0 && Visible(p.outline))
        AddStroke(pts, p.pointCount, true, p.outlineWidth, SdlGeometryBatch::ToSdl(p.outline));
}

void SdlRenderer::DrawLine(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    const Vector2* pts = list.Points(p);
    if (!pts || p.pointCount < 2 || !Visible(p.color)) return;
    batch_.Use(nullptr, clip);
    AddStroke(pts, p.pointCount, p.closed, std::max(p.outlineWidth, 1.f), SdlGeometryBatch::ToSdl(p.color));
}

void SdlRenderer::DrawText(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    if (!Visible(p.color)) return;
    const SdlTextCache::Block* block = texts_.Get(list.Text(p), p.fontSize, p.rect.width);
    if (!block) return;
    const SDL_Color color = SdlGeometryBatch::ToSdl(p.color);
    const int count = static_cast<int>(block->lines.size());
    for (int i = 0; i < count; ++i) {
        const SdlTextCache::Line& line = block->lines[static_cast<size_t>(i)];
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        const Vector2 tl = TextLayout::LineTopLeft(p.rect, p.alignment, w, i, count, block->lineHeight);
        const Vector2 quad[4] = {{tl.x, tl.y - h}, {tl.x + w, tl.y - h}, {tl.x + w, tl.y}, {tl.x, tl.y}};
        const Vector2 tex[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch_.Use(line.texture, clip);
        batch_.AddQuad(quad, color, tex);
    }
}

}  // namespace engine
