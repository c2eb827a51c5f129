/*
 * Compares primitives pairwise, exactly in their style and within a tolerance in their positions.
 * SameRun walks both lists through Same, which hands positions to Moved, and they all share one
 * shift held in the object. Use a new object for an unrelated comparison, since a shift once fixed
 * stays.
 */
#include "engine/render/DrawListMatch.h"

#include <cmath>

namespace engine {

namespace {
bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// If the first point goes from (10,20) to (13,20), the shift becomes (3,0). A later move from x 50
// to 53.04 is then accepted, being 0.04 off, while 53.1 is refused.
bool DrawListMatch::Moved(Vector2 was, Vector2 is) {
    const Vector2 d{is.x - was.x, is.y - was.y};
    if (!known_) {
        shift_ = d;
        known_ = true;
        return true;
    }
    return std::fabs(d.x - shift_.x) <= kTolerance && std::fabs(d.y - shift_.y) <= kTolerance;
}

bool DrawListMatch::MovedRect(const Rect& was, const Rect& is) {
    // Sizes are tested first, so a resized rectangle is rejected before its corner can fix the
    // shift.
    return std::fabs(was.width - is.width) <= kTolerance && std::fabs(was.height - is.height) <= kTolerance &&
           Moved({was.x, was.y}, {is.x, is.y});
}

bool DrawListMatch::Same(const DrawPrimitive& was, const DrawPrimitive& is) {
    if (was.kind != is.kind || !SameRect(was.clip, is.clip) || !SameColor(was.color, is.color)) return false;
    switch (is.kind) {
        case DrawKind::Clear:
            return SameRect(was.rect, is.rect);
        case DrawKind::Sprite:
            if (was.sprite != is.sprite || !SameRect(was.uv, is.uv) || was.fillAmount != is.fillAmount)
                return false;
            for (int i = 0; i < 4; ++i)
                if (!Moved(was.quad[i], is.quad[i])) return false;
            return true;
        case DrawKind::Shape:
        case DrawKind::Line: {
            if (was.shape != is.shape || !SameColor(was.fill, is.fill) ||
                !SameColor(was.outline, is.outline) || was.outlineWidth != is.outlineWidth ||
                was.pointCount != is.pointCount || was.closed != is.closed)
                return false;
            // Each primitive is looked up in its own list, as offsets differ between pools.
            // Without points both pointers are null and the loop does not run.
            const Vector2* a = before_.Points(was);
            const Vector2* b = now_.Points(is);
            for (uint32_t i = 0; i < is.pointCount; ++i)
                if (!Moved(a[i], b[i])) return false;
            return true;
        }
        case DrawKind::Text:
            return was.fontSize == is.fontSize && was.alignment == is.alignment &&
                   before_.Text(was) == now_.Text(is) && MovedRect(was.rect, is.rect);
    }
    return false;
}

int DrawListMatch::SameRun(size_t wasAt, size_t isAt, int count) {
    const auto& a = before_.primitives();
    const auto& b = now_.primitives();
    int n = 0;
    while (n < count && wasAt + static_cast<size_t>(n) < a.size() &&
           isAt + static_cast<size_t>(n) < b.size() &&
           Same(a[wasAt + static_cast<size_t>(n)], b[isAt + static_cast<size_t>(n)]))
        ++n;
    return n;
}

// With the shift fixed at zero, positions may still differ by the tolerance. Two empty lists
// match.
bool DrawListMatch::SameFrame(const DrawList& before, const DrawList& now) {
    if (before.size() != now.size() || before.worldSize() != now.worldSize()) return false;
    DrawListMatch m(before, now, Vector2{0, 0});
    return m.SameRun(0, 0, static_cast<int>(now.size())) == static_cast<int>(now.size());
}

}  // namespace engine
