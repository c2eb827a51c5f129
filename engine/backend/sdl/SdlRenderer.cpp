/*
 * Draws a draw list through an SDL renderer, reusing kept pictures where it can. Draw first asks
 * the screen's picture for the start of the list, then DrawCameras goes through the rest, giving
 * each world camera a cache of its own and sending what remains to DrawOne. The pictures are
 * filled through the callbacks drawRun_ and drawAll_, which lead back into the same drawing
 * methods with another target. Those methods share batch_, so whoever changes the target or the
 * clip has to flush before and set the batch up anew after.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/StaticReset.h"
#include "engine/render/DrawListMatch.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Bumped by every engine reset: sprites are deleted then, so cached textures keyed by them are stale.
uint32_t& ResetEpoch() {
    // A static inside the function exists from its first use, whatever order the program's globals
    // are set up in.
    static uint32_t epoch = 0;
    return epoch;
}
// The comma expression registers the callback while globals are initialised and leaves true as the
// value.
const bool g_registered = (StaticReset::Register([] { ++ResetEpoch(); }), true);

SDL_Rect ToSdlClip(Rect clip, int outputHeight) {
    return SdlGeometryBatch::ToSdlRect(clip, outputHeight);
}

// OpenGL keeps a texture's rows the other way round from the window's, and where an edge runs through
// pixel centres its rule for which pixels are inside depends on that; drawn upside down into a texture,
// and copied back turned over, a picture comes out as it would on the window. The software renderer
// treats both alike.
bool IsSoftware(SDL_Renderer* renderer) {
    // If SDL cannot name the renderer, it counts as not software and its targets are drawn upside
    // down.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

bool DrawsTargetsUpsideDown(SDL_Renderer* renderer) {
    return !IsSoftware(renderer);
}

bool Visible(Color c) {
    // A NaN alpha fails the comparison too and counts as invisible.
    return c.a > 0.f;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      batch_(renderer),
      softwareFill_(renderer),
      textures_(renderer),
      texts_(renderer, std::move(fontPath)),
      mirror_(DrawsTargetsUpsideDown(renderer)),
      software_(IsSoftware(renderer)),
      screen_(renderer, mirror_) {
    (void)g_registered;
    resetEpoch_ = ResetEpoch();
    // Both callbacks hold `this`, so they are valid only while the renderer stays at its address.
    drawRun_ = [this](const DrawList& list, size_t from, size_t to, const Rect& box) {
        DrawRun(list, from, to, box);
    };
    drawAll_ = [this](const DrawList& list, size_t to) { DrawAll(list, to); };
}

// After a reset a new sprite could sit at the address of a deleted one, so textures are cleared
// along with the pictures drawn from them.
void SdlRenderer::ForgetOnEngineReset() {
    if (resetEpoch_ == ResetEpoch()) return;
    resetEpoch_ = ResetEpoch();
    Forget();
    textures_.Clear();
}

// With haveLast_ false the old list is not compared with again: the next Draw sees no previous
// frame.
void SdlRenderer::Forget() {
    cameras_.clear();
    softwareFill_.Clear();
    screen_.Drop();
    haveLast_ = false;
}

void SdlRenderer::SetCaching(bool on) {
    caching_ = on;
    Forget();
}

// Answers true in doubt: with no last frame, after an engine reset or at a new output size, where
// comparing lists would prove nothing.
bool SdlRenderer::Changed(const DrawList& list) const {
    if (!haveLast_ || resetEpoch_ != ResetEpoch()) return true;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != lastWidth_ || h != lastHeight_) return true;
    // An unchanged list still needs one more Draw here: that frame stands still, which lets the
    // camera cache replace its shifted picture with an exact one.
    if (inexact_) return true;
    return !DrawListMatch::SameFrame(last_, list);
}

void SdlRenderer::Draw(const DrawList& list, bool fromNothing) {
    ForgetOnEngineReset();
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    // Kept pictures and rows counted from the top depend on the output height, so they do not
    // outlive a change of size.
    if (outputWidth_ != lastWidth_ || outputHeight_ != lastHeight_) Forget();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    lastClears_.clear();
    // Cameras are matched between frames by their order: the n-th world Clear of this list is
    // compared with the n-th of the last.
    if (haveLast_)
        for (size_t i = 0; i < last_.worldSize(); ++i)
            if (last_.primitives()[i].kind == DrawKind::Clear) lastClears_.push_back(i);

    fromNothing_ = fromNothing;
    // The other counters start over with each Draw, while cacheRebuilds runs on across frames.
    const int rebuildsBefore = stats_.cacheRebuilds;
    stats_ = Stats{};
    stats_.cacheRebuilds = rebuildsBefore;
    batch_.ResetDrawCalls();
    batch_.Begin(0, static_cast<float>(outputHeight_));
    size_t from = 0;
    if (caching_ && !fromNothing) {
        const int before = screen_.rebuilds();
        // `from` is how many primitives at the start of the list the screen's picture covered; 0
        // means that nothing was taken from it and the cameras draw everything.
        from = screen_.Draw(list, haveLast_ ? &last_ : nullptr, outputWidth_, outputHeight_, drawAll_);
        stats_.cacheRebuilds += screen_.rebuilds() - before;
        stats_.primitives += static_cast<int>(from);
        stats_.fromCache += static_cast<int>(from);
        // Making the screen's picture may have moved the batch to another target and clip, so both
        // are set again for the window.
        batch_.Begin(0, static_cast<float>(outputHeight_));
        batch_.ForgetClip();
    }
    DrawCameras(list, from, list.size());
    inexact_ = false;
    // Only a pass from the start of the list counts its cameras in full. After a later start
    // cameraCount_ can be too low, and trimming by it would throw away pictures that are still
    // wanted.
    if (caching_ && !fromNothing && from == 0) {
        while (cameras_.size() > cameraCount_) cameras_.pop_back();
        for (const SdlCameraCache& c : cameras_) inexact_ = inexact_ || c.inexact();
    }
    // Has to come before the count is read, or the last batch would be missing from it. Fills and
    // texture copies made directly on the renderer are not in that count.
    batch_.Flush();
    stats_.drawCalls = batch_.drawCalls();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    last_ = list;
    haveLast_ = true;
    lastWidth_ = outputWidth_;
    lastHeight_ = outputHeight_;
}

void SdlRenderer::DrawCameras(const DrawList& list, size_t from, size_t to) {
    const auto& prims = list.primitives();
    size_t camera = 0;
    for (size_t i = from; i < to;) {
        const DrawPrimitive& p = prims[i];
        if (caching_ && !fromNothing_ && p.kind == DrawKind::Clear && i < list.worldSize()) {
            // A camera's primitives run up to the next Clear or the end of the world part,
            // whichever comes first.
            size_t end = i + 1;
            while (end < list.worldSize() && prims[end].kind != DrawKind::Clear) ++end;
            if (cameras_.size() <= camera) cameras_.emplace_back(renderer_, mirror_);
            SdlCameraCache& cache = cameras_[camera];
            // The cache copies straight to the renderer, so triangles collected for earlier
            // cameras must be sent first or they would land on top of the copy.
            batch_.Flush();
            const int before = cache.rebuilds();
            const int done = cache.Draw(list, i, end, haveLast_ ? &last_ : nullptr,
                                        camera < lastClears_.size() ? lastClears_[camera] : SIZE_MAX,
                                        outputHeight_, drawRun_);
            stats_.cacheRebuilds += cache.rebuilds() - before;
            batch_.Begin(0, static_cast<float>(outputHeight_));
            batch_.ForgetClip();
            ++camera;
            // With the Clear at 0, the camera ending before 12 and 9 primitives done, i moves on
            // to 10, and 10 and 11 are drawn on top the ordinary way. On -1 the code falls through
            // and draws the Clear itself, and the loop then takes the camera's primitives one by
            // one.
            if (done >= 0) {
                stats_.primitives += 1 + done;
                stats_.fromCache += 1 + done;
                i += 1 + static_cast<size_t>(done);
                continue;
            }
        }
        const SDL_Rect clip = ToSdlClip(p.clip, outputHeight_);
        ++i;
        // Primitives whose clip is empty are neither drawn nor counted.
        if (clip.w <= 0 || clip.h <= 0) continue;
        ++stats_.primitives;
        DrawOne(list, p, clip);
    }
    cameraCount_ = camera;
}

void SdlRenderer::DrawOne(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    switch (p.kind) {
        case DrawKind::Clear:
            DrawClear(p, clip, ToSdlClip(p.rect, outputHeight_));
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

void SdlRenderer::DrawRun(const DrawList& list, size_t from, size_t to, const Rect& box) {
    // Into a camera's kept picture: the same primitives, placed relative to the box, cut to all of it.
    batch_.Begin(box.x, box.y + box.height, mirror_ ? static_cast<int>(box.height) : 0);
    batch_.ForgetClip();
    const SDL_Rect all{0, 0, static_cast<int>(box.width), static_cast<int>(box.height)};
    const auto& prims = list.primitives();
    // The primitives' own clips are ignored: the cache only passes ones cut to the camera's view,
    // and the picture must also hold what lies beyond it. A Clear fills the whole texture for the
    // same reason.
    for (size_t i = from; i < to; ++i) {
        const DrawPrimitive& p = prims[i];
        if (p.kind == DrawKind::Clear)
            DrawClear(p, all, all);
        else
            DrawOne(list, p, all);
    }
    // Sent while the texture is still the target, because SdlCameraCache::Build switches back as
    // soon as this returns.
    batch_.Flush();
    batch_.Begin(0, static_cast<float>(outputHeight_));
    batch_.ForgetClip();
}

void SdlRenderer::DrawAll(const DrawList& list, size_t to) {
    // Into the screen's kept picture: what the window would show, cut as it would be.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.Begin(0, static_cast<float>(outputHeight_), mirror_ ? outputHeight_ : 0);
    batch_.ForgetClip();
    const bool wasFromNothing = fromNothing_;
    const Stats counted = stats_;
    // Keeps DrawCameras away from the camera caches, which would switch targets in the middle of
    // this picture.
    fromNothing_ = true;
    DrawCameras(list, 0, to);
    fromNothing_ = wasFromNothing;
    // Draw adds the primitives covered by the picture itself; keeping the counts made here would
    // add them twice.
    stats_ = counted;
    batch_.Flush();
    batch_.Begin(0, static_cast<float>(outputHeight_));
    batch_.ForgetClip();
}

void SdlRenderer::DrawClear(const DrawPrimitive& p, const SDL_Rect& clip, const SDL_Rect& fill) {
    // A camera's background replaces what is under it, alpha included.
    batch_.Flush();
    batch_.ForgetClip();
    const SDL_Rect cut = batch_.OnTarget(clip), area = batch_.OnTarget(fill);
    SDL_RenderSetClipRect(renderer_, &cut);
    const SDL_Color c = SdlGeometryBatch::ToSdl(p.color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawSprite(const DrawPrimitive& p, const SDL_Rect& clip) {
    if (!Visible(p.color)) return;
    SDL_Texture* texture = textures_.Get(p.sprite);
    batch_.Use(texture, clip);
    // uv runs from the bottom-left corner to the top-right one in image space (y up); textures are y down.
    const float u0 = p.uv.x, u1 = p.uv.x + p.uv.width;
    // A uv rect from y 0.25 with height 0.5 gives v0 = 0.75 at the bottom corners and v1 = 0.25 at
    // the top ones.
    const float v0 = 1 - p.uv.y, v1 = 1 - (p.uv.y + p.uv.height);
    const Vector2 tex[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    batch_.AddQuad(p.quad, SdlGeometryBatch::ToSdl(p.color), tex);
}

// Reuses verts_ and indices_ as scratch space, so a caller must be done with its own indices
// before calling.
void SdlRenderer::AddStroke(const Vector2* pts, uint32_t count, bool closed, float width, SDL_Color color) {
    verts_.clear();
    indices_.clear();
    ShapeMesh::Stroke(pts, count, closed, width, verts_, indices_);
    // Without triangles there is nothing to send, and verts_[0] below may not exist.
    if (indices_.empty()) return;
    const int base = batch_.AddVertex(verts_[0], color);
    for (size_t i = 1; i < verts_.size(); ++i) batch_.AddVertex(verts_[i], color);
    // The mesh counts its vertices from 0 while the batch may already hold others: with a base of
    // 40, mesh index 2 becomes 42.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        batch_.AddTriangle(base + indices_[i], base + indices_[i + 1], base + indices_[i + 2]);
}

void SdlRenderer::DrawShape(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    const Vector2* pts = list.Points(p);
    if (!pts || p.pointCount < 3) return;
    // No texture means plain vertex colours, so neighbouring shapes and lines with one clip share
    // a batch.
    batch_.Use(nullptr, clip);
    if (Visible(p.fill)) {
        indices_.clear();
        ShapeMesh::Triangulate(pts, p.pointCount, indices_);
        const SDL_Color c = SdlGeometryBatch::ToSdl(p.fill);
        // The software fill gets the first try on the software renderer; when it reports false,
        // the same triangles go through the batch.
        if (!indices_.empty() && !(software_ && FillOnSoftware(pts, p.pointCount, c))) {
            const int base = batch_.AddVertex(pts[0], c);
            for (uint32_t i = 1; i < p.pointCount; ++i) batch_.AddVertex(pts[i], c);
            for (size_t i = 0; i + 2 < indices_.size(); i += 3)
                batch_.AddTriangle(base + indices_[i], base + indices_[i + 1], base + indices_[i + 2]);
        }
    }
    // Comes after the fill so that the outline lies over it, and after the last use of indices_,
    // which AddStroke overwrites.
    if (p.outlineWidth > 0 && Visible(p.outline))
        AddStroke(pts, p.pointCount, true, p.outlineWidth, SdlGeometryBatch::ToSdl(p.outline));
}

// Relies on DrawShape having called Use, which sets the clip read here, and having left the
// triangulation in indices_.
bool SdlRenderer::FillOnSoftware(const Vector2* pts, uint32_t count, SDL_Color color) {
    onTarget_.resize(count);
    // The fill works in target pixels, so points are shifted and mirrored here just as AddVertex
    // would do it.
    for (uint32_t i = 0; i < count; ++i) onTarget_[i] = batch_.OnTarget(pts[i]);
    // What the batch holds goes first, so the order of drawing stays.
    batch_.Flush();
    return softwareFill_.Fill(onTarget_.data(), indices_.data(), indices_.size(), color,
                              batch_.clipOnTarget());
}

void SdlRenderer::DrawLine(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    const Vector2* pts = list.Points(p);
    if (!pts || p.pointCount < 2 || !Visible(p.color)) return;
    batch_.Use(nullptr, clip);
    // Widths below 1 are raised to one pixel, so a line with a width of 0 still shows.
    AddStroke(pts, p.pointCount, p.closed, std::max(p.outlineWidth, 1.f), SdlGeometryBatch::ToSdl(p.color));
}

void SdlRenderer::DrawText(const DrawList& list, const DrawPrimitive& p, const SDL_Rect& clip) {
    if (!Visible(p.color)) return;
    // The colour is not part of the request; it tints the line textures through the vertices, so
    // recoloured text asks for the same block.
    const SdlTextCache::Block* block = texts_.Get(list.Text(p), p.fontSize, p.rect.width);
    if (!block) return;
    const SDL_Color color = SdlGeometryBatch::ToSdl(p.color);
    const int count = static_cast<int>(block->lines.size());
    for (int i = 0; i < count; ++i) {
        const SdlTextCache::Line& line = block->lines[static_cast<size_t>(i)];
        // A line without a texture is skipped but keeps its index, so the lines below it stay in
        // place.
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        const Vector2 tl = TextLayout::LineTopLeft(p.rect, p.alignment, w, i, count, block->lineHeight);
        // Corners run from the bottom left with y up, while the texture's first row is its top,
        // hence v 1 at the bottom.
        const Vector2 quad[4] = {{tl.x, tl.y - h}, {tl.x + w, tl.y - h}, {tl.x + w, tl.y}, {tl.x, tl.y}};
        const Vector2 tex[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch_.Use(line.texture, clip);
        batch_.AddQuad(quad, color, tex);
    }
}

}  // namespace engine
