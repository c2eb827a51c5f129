#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawRecord.h"

namespace engine {

class Camera;
class LineRenderer;
class Sprite;
class Transform;

// The world pass's maps and the primitives it makes without a kept record: camera clears, lines and
// vector sprites.
class WorldPrimitives {
  public:
    // Object local space to world space.
    static Affine2 ObjectMap(const Transform& t);
    // World to screen for one camera; its projection is affine.
    static Affine2 CameraMap(const Camera& cam);
    static void FillClear(DrawPrimitive& clear, const Camera& cam, Rect clip);
    static void EmitVectorSprite(DrawList& list, const SpriteDrawRecord::Look& r, Vector2 size,
                                 const Affine2& objectMap, const Affine2& worldToScreen,
                                 const DrawList::Source& src);
    static void EmitLine(DrawList& list, const LineRenderer& l, const Affine2& worldToScreen,
                         const DrawList::Source& src);
};

// The sprites' worldSize(), asked once per run of renderers sharing a sprite: none changes while drawing.
struct SpriteSizeOf {
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 operator()(const Sprite* of);
};

}  // namespace engine
