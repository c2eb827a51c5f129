#pragma once
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

// Whether primitives of two draw lists draw the same pixels, but for all of them moved by one shift in
// screen pixels (a camera that pans moves everything it draws alike). The first compared primitive with a
// position fixes the shift unless it is given. Names and object ids draw nothing and are not compared.
class DrawListMatch {
  public:
    // Positions closer than this (in pixels) are the same: when a camera pans, what it draws moves by
    // amounts up to a hundredth of a pixel or so apart (float maps of large coordinates).
    static constexpr float kTolerance = 0.05f;

    DrawListMatch(const DrawList& before, const DrawList& now) : before_(before), now_(now) {}
    // The shift is fixed: `shift` is what every position must have moved by.
    DrawListMatch(const DrawList& before, const DrawList& now, Vector2 shift)
        : before_(before), now_(now), shift_(shift), known_(true) {}

    bool Same(const DrawPrimitive& was, const DrawPrimitive& is);
    // How many primitives from `wasAt` and `isAt` on, at most `count`, are the same.
    int SameRun(size_t wasAt, size_t isAt, int count);

    Vector2 shift() const { return shift_; }
    bool shiftKnown() const { return known_; }

    // Whether `now` draws exactly what `before` did, unmoved.
    static bool SameFrame(const DrawList& before, const DrawList& now);

  private:
    bool Moved(Vector2 was, Vector2 is);
    bool MovedRect(const Rect& was, const Rect& is);

    const DrawList& before_;
    const DrawList& now_;
    Vector2 shift_;
    bool known_ = false;
};

}  // namespace engine
