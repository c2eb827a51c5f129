#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine map: p -> origin + ax * p.x + ay * p.y. Enough for transforms without shear from z.
struct Affine2 {
    Vector2 origin;
    Vector2 ax{1, 0};
    Vector2 ay{0, 1};

    constexpr Vector2 operator()(Vector2 p) const { return origin + ax * p.x + ay * p.y; }
    constexpr Vector2 Linear(Vector2 d) const { return ax * d.x + ay * d.y; }
    // This map applied after `inner`.
    constexpr Affine2 After(const Affine2& inner) const {
        return Affine2{(*this)(inner.origin), Linear(inner.ax), Linear(inner.ay)};
    }
    // The unit square onto an axis-aligned rect.
    static constexpr Affine2 UnitTo(Rect r) { return Affine2{{r.x, r.y}, {r.width, 0}, {0, r.height}}; }
};

}  // namespace engine
