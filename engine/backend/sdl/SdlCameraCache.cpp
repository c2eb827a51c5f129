/*
 * Keeps the lower primitives of one camera as a texture and settles per frame whether to copy it
 * as it is, copy it shifted, remake it or give it up. Draw measures how many primitives held
 * still, checks the kept picture against the new list with DrawListMatch, has Build remake it
 * where needed and copies it cut to the view. Build sizes the texture with Box and lets the
 * caller's DrawRun fill it. box_, kept_, keptClear_ and count_ are set together by Build and
 * describe nothing once the texture is gone.
 */
#include "engine/backend/sdl/SdlCameraCache.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlGeometryBatch.h"
#include "engine/render/DrawListMatch.h"

namespace engine {

namespace {
constexpr float kPad = 64;  // outlines, text past its rect, a stroke's joints

bool Moved(Vector2 shift) {
    return std::fabs(shift.x) > DrawListMatch::kTolerance || std::fabs(shift.y) > DrawListMatch::kTolerance;
}

// The first point replaces r outright: merging it with a default Rect would pull that rect's
// corner into the extent.
void Grow(Rect& r, bool& any, float x0, float y0, float x1, float y1) {
    if (!any) {
        r = Rect{x0, y0, x1 - x0, y1 - y0};
        any = true;
        return;
    }
    const float rx1 = std::max(r.x + r.width, x1), ry1 = std::max(r.y + r.height, y1);
    r.x = std::min(r.x, x0);
    r.y = std::min(r.y, y0);
    r.width = rx1 - r.x;
    r.height = ry1 - r.y;
}

// The extent of what list[from, to) draws, padded.
Rect Bounds(const DrawList& list, size_t from, size_t to, bool& any) {
    Rect r;
    any = false;
    for (size_t i = from; i < to; ++i) {
        const DrawPrimitive& p = list.primitives()[i];
        if (p.kind == DrawKind::Sprite) {
            for (const Vector2& v : p.quad) Grow(r, any, v.x, v.y, v.x, v.y);
        } else if (p.kind == DrawKind::Text) {
            // Glyphs may reach past the layout rect, so the text's extent grows by one font size
            // on every side, before the general padding.
            Grow(r, any, p.rect.x - p.fontSize, p.rect.y - p.fontSize, p.rect.x + p.rect.width + p.fontSize,
                 p.rect.y + p.rect.height + p.fontSize);
        } else if (const Vector2* pts = list.Points(p)) {
            for (uint32_t k = 0; k < p.pointCount; ++k) Grow(r, any, pts[k].x, pts[k].y, pts[k].x, pts[k].y);
        }
    }
    if (any) r = Rect{r.x - kPad, r.y - kPad, r.width + 2 * kPad, r.height + 2 * kPad};
    return r;
}

// The box of whole pixels the texture covers: the view, and what is drawn up to a view's size around it.
bool Box(const DrawList& list, size_t from, size_t to, const Rect& view, int maxW, int maxH, Rect& box) {
    bool any = false;
    const Rect drawn = Bounds(list, from, to, any);
    float x0 = view.x, y0 = view.y, x1 = view.x + view.width, y1 = view.y + view.height;
    if (any) {
        const float rx = view.width * SdlCameraCache::kReach, ry = view.height * SdlCameraCache::kReach;
        // With a view of x 0 to 800, a reach of 1 and drawing from -2000 to 1000, the box runs
        // from -800 to 1000: cut at one view's width on the left, at the drawing's edge on the
        // right. The outer min and max keep the view itself inside the box.
        x0 = std::min(x0, std::max(drawn.x, view.x - rx));
        y0 = std::min(y0, std::max(drawn.y, view.y - ry));
        x1 = std::max(x1, std::min(drawn.x + drawn.width, view.x + view.width + rx));
        y1 = std::max(y1, std::min(drawn.y + drawn.height, view.y + view.height + ry));
    }
    x0 = std::floor(x0);
    y0 = std::floor(y0);
    x1 = std::ceil(x1);
    y1 = std::ceil(y1);
    // Too large for one texture: keep it centred on the view.
    auto fit = [](float& lo, float& hi, float vlo, float vhi, int max) {
        if (max <= 0 || hi - lo <= static_cast<float>(max)) return true;
        if (std::ceil(vhi) - std::floor(vlo) > static_cast<float>(max)) return false;
        // For a view of 0 to 800 in a box of -800 to 1000 and a limit of 1024, spare is 224, so
        // the box becomes -112 to 912. A limit of 0 or less counts as no limit, and a view that is
        // itself wider than the limit fails.
        const float spare = static_cast<float>(max) - (vhi - vlo);
        lo = std::max(lo, std::floor(vlo - spare / 2));
        hi = lo + static_cast<float>(max);
        return true;
    };
    if (!fit(x0, x1, view.x, view.x + view.width, maxW) || !fit(y0, y1, view.y, view.y + view.height, maxH))
        return false;
    box = Rect{x0, y0, x1 - x0, y1 - y0};
    return box.width > 0 && box.height > 0;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// rebuilds_ survives, because SdlRenderer reads it before and after a Draw and counts the
// difference.
void SdlCameraCache::Drop() {
    texture_.Drop();
    count_ = 0;
    candidate_ = INT_MAX;
    frames_ = 0;
    inexact_ = false;
}

// The shift says how far the content moved since the picture was drawn, so taking it off the view
// gives the view's place in the picture. With a box of x -800 to 1600, a view of 0 to 800 and a
// shift of -900, the view lands at 900 to 1700 and has left the picture.
bool SdlCameraCache::ViewInside(const Rect& view, Vector2 shift) const {
    const float e = DrawListMatch::kTolerance;
    const float x = view.x - shift.x, y = view.y - shift.y;
    return x >= box_.x - e && y >= box_.y - e && x + view.width <= box_.x + box_.width + e &&
           y + view.height <= box_.y + box_.height + e;
}

// The fields change only after the texture was drawn; both failures drop the old picture, so Draw
// can return -1 at once. `to` is exclusive and counts the Clear, which is drawn along with the
// `count` primitives.
bool SdlCameraCache::Build(const DrawList& list, size_t clearAt, int count, const DrawRun& drawRun) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const DrawPrimitive& clear = list.primitives()[clearAt];
    const size_t to = clearAt + 1 + static_cast<size_t>(count);
    Rect box;
    if (!Box(list, clearAt + 1, to, clear.clip, info.max_texture_width, info.max_texture_height, box)) {
        Drop();
        return false;
    }
    if (!texture_.Target(static_cast<int>(box.width), static_cast<int>(box.height))) {
        Drop();
        return false;
    }
    drawRun(list, clearAt, to, box);
    texture_.Untarget();
    box_ = box;
    kept_ = list;
    keptClear_ = clearAt;
    count_ = count;
    candidate_ = INT_MAX;
    frames_ = 0;
    ++rebuilds_;
    return true;
}

int SdlCameraCache::Draw(const DrawList& list, size_t clearAt, size_t end, const DrawList* previous,
                         size_t previousClearAt, int outputHeight, const DrawRun& drawRun) {
    const auto& prims = list.primitives();
    const DrawPrimitive& clear = prims[clearAt];
    // The clear must fill the whole view, so that the copy can replace every pixel of it.
    const Rect& view = clear.clip;
    if (clear.rect.x > view.x || clear.rect.y > view.y ||
        clear.rect.x + clear.rect.width < view.x + view.width ||
        clear.rect.y + clear.rect.height < view.y + view.height || view.width <= 0 || view.height <= 0) {
        Drop();
        return -1;
    }
    // Only what is cut to the camera's view can be kept: the copy is cut to it.
    int eligible = 0;
    // Stops at the first primitive cut differently, even if later ones match the view again: those
    // must be drawn on top of it, in list order.
    while (clearAt + 1 + static_cast<size_t>(eligible) < end &&
           SameRect(prims[clearAt + 1 + static_cast<size_t>(eligible)].clip, view))
        ++eligible;

    // What held still since the last frame (moved alike counts as still).
    int stable = 0;
    bool unmoved = true;
    if (previous && previousClearAt < previous->size()) {
        DrawListMatch m(*previous, list);
        if (m.Same(previous->primitives()[previousClearAt], clear)) {
            stable = m.SameRun(previousClearAt + 1, clearAt + 1, eligible);
            // A run that matched without fixing a shift counts as unmoved.
            unmoved = !m.shiftKnown() || (std::fabs(m.shift().x) <= DrawListMatch::kTolerance &&
                                          std::fabs(m.shift().y) <= DrawListMatch::kTolerance);
        }
    }
    // Keeps the minimum over the watch, so one restless frame limits how far the picture may grow.
    // Without a previous list stable is 0, and so is the candidate.
    candidate_ = std::min(candidate_, stable);
    ++frames_;

    bool valid = false;
    Vector2 shift{0, 0};
    // A picture holding more primitives than are eligible now would paint some that ended or are
    // cut differently, so it is not even compared.
    if (texture_.has() && count_ <= eligible) {
        DrawListMatch m(kept_, list);
        if (m.Same(kept_.primitives()[keptClear_], clear) &&
            m.SameRun(keptClear_ + 1, clearAt + 1, count_) == count_) {
            if (m.shiftKnown()) shift = m.shift();
            valid = ViewInside(view, shift);
        }
    }
    // A picture moved is near enough while things move; still, it is drawn where they are.
    const bool moved = Moved(shift);
    // -1 keeps the picture, 0 drops it, and a positive number remakes it with that many
    // primitives. If a picture of 10 finds its seventh primitive changed since last frame, stable
    // is 6 and the new picture holds 6. If it stays valid and the shortest run over kGrowFrames
    // frames was 14, it grows to 14. A shifted one is remade in place only on a frame without
    // movement, since doing so during a pan would cost a redraw per frame.
    int rebuild = -1;
    if (!valid)
        rebuild = stable;
    else if (moved && unmoved && stable >= count_)
        rebuild = std::max(count_, stable);
    else if (frames_ >= kGrowFrames && candidate_ > count_)
        rebuild = candidate_;
    if (frames_ >= kGrowFrames) {  // a new watch for what holds still
        candidate_ = INT_MAX;
        frames_ = 0;
    }
    if (rebuild == 0) {
        Drop();
        return -1;
    }
    if (rebuild > 0) {
        if (!Build(list, clearAt, rebuild, drawRun)) return -1;
        shift = Vector2{0, 0};
    }
    // Tested after the possible rebuild, which zeroes the shift. SdlRenderer::Changed asks for
    // another frame while this is set.
    inexact_ = Moved(shift);

    // Whole pixels keep the texture's pixels on the output's. The vertical place is flipped to a
    // top-left origin: with an output 720 high, a box from y -100 to 820 and no shift, the copy
    // starts at row 720 - 820 = -100.
    const float dx = std::round(shift.x), dy = std::round(shift.y);
    const float h = static_cast<float>(outputHeight);
    const SDL_Rect dst{static_cast<int>(box_.x + dx), static_cast<int>(h - (box_.y + box_.height + dy)),
                       texture_.width(), texture_.height()};
    const SDL_Rect cut = SdlGeometryBatch::ToSdlRect(view, outputHeight);
    // The texture reaches past the view, so without this cut the copy would paint over
    // neighbouring cameras. The batch does not know of this clip; the caller has to call
    // ForgetClip.
    SDL_RenderSetClipRect(renderer_, &cut);
    texture_.CopyTo(&dst);
    return count_;
}

}  // namespace engine
