#pragma once
#include "engine/core/Color.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Sprite;

// Turns a sprite into primitives: one quad for an image (or a missing sprite, drawn plain), one
// primitive per shape for a vector sprite. `unitToScreen` maps the sprite's unit square (0..1, origin
// bottom-left) to screen pixels.
class SpriteDraw {
  public:
    static void Emit(DrawList& list, const DrawList::Source& src, const Sprite* sprite,
                     const Affine2& unitToScreen, Color tint, float fillAmount, bool flipX, bool flipY);
    // Each channel to 0..1, NaN to 0. Inline: every primitive asks it of up to three colours.
    static Color Clamp(Color c) { return {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)}; }
    static float Unit(float v) { return v != v ? 0.f : (v < 0.f ? 0.f : (v > 1.f ? 1.f : v)); }
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    // An image sprite drawn whole (no fill cut), from its unit square's corners as Corners gives them,
    // written into a primitive DrawList::Add made: what Emit makes for it with fillAmount 1.
    static void FillImage(DrawPrimitive& p, const Sprite* sprite, const Vector2 (&corners)[4], Color tint,
                          bool flipX, bool flipY);
    // The unit square's corners, bottom-left, bottom-right, top-right, top-left.
    static void Corners(const Affine2& unitToScreen, Vector2 (&out)[4]);
    // Axis-aligned box around the mapped unit square.
    static Rect Bounds(const Affine2& unitToScreen);
    static Rect Bounds(const Vector2 (&corners)[4]);
    static bool Overlaps(Rect a, Rect b);
    static void Reset();
};

}  // namespace engine
