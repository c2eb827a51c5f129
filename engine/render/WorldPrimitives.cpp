/*
 * Maps world content to screen space and adds primitives for it to a draw list. Each map is found
 * by probing: the origin and the two unit points go through the real transform, and their
 * differences become the axes. The emit functions cull against the source's rectangle before they
 * add anything, so a culled object leaves the list untouched.
 */
#include "engine/render/WorldPrimitives.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDraw.h"

namespace engine {

Affine2 WorldPrimitives::ObjectMap(const Transform& t) {
    Vector3 p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    t.TransformPoints(p, 3);
    // The z of each transformed point is dropped here, so tilting an object out of the plane
    // shortens its axes.
    Vector2 o = p[0], x = p[1], y = p[2];
    return Affine2{o, x - o, y - o};
}

Affine2 WorldPrimitives::CameraMap(const Camera& cam) {
    Vector2 o = cam.WorldToScreenPoint({0, 0, 0});
    Vector2 x = cam.WorldToScreenPoint({1, 0, 0});
    Vector2 y = cam.WorldToScreenPoint({0, 1, 0});
    return Affine2{o, x - o, y - o};
}

void WorldPrimitives::FillClear(DrawPrimitive& clear, const Camera& cam, Rect clip) {
    clear.rect = clip;
    clear.color = SpriteDraw::Clamp(cam.backgroundColor);
}

// Composes unit square to local, world and screen, applied in that order. With size (2, 4) and
// pivot (0.25, 0) the sprite spans x from -0.5 to 1.5; flipX turns the pivot into 0.75 and the
// span into -1.5 to 0.5.
void WorldPrimitives::EmitVectorSprite(DrawList& list, const SpriteDrawRecord::Look& r, Vector2 size,
                                       const Affine2& objectMap, const Affine2& worldToScreen,
                                       const DrawList::Source& src) {
    Vector2 pivot = r.sprite->pivot;
    // The sprite's pivot sits on the object's origin; flipping mirrors about it.
    float px = r.flipX ? 1 - pivot.x : pivot.x;
    float py = r.flipY ? 1 - pivot.y : pivot.y;
    Affine2 unitToLocal{{-px * size.x, -py * size.y}, {size.x, 0}, {0, size.y}};
    Affine2 unitToScreen = worldToScreen.After(objectMap).After(unitToLocal);
    if (!SpriteDraw::Overlaps(SpriteDraw::Bounds(unitToScreen), src.cullRect())) return;
    SpriteDraw::Emit(list, src, r.sprite, unitToScreen, r.color, 1.f, r.flipX, r.flipY);
}

void WorldPrimitives::EmitLine(DrawList& list, const LineRenderer& l, const Affine2& worldToScreen,
                               const DrawList::Source& src) {
    // Length on screen of one world unit along y; a width of 0.1 at 50 pixels per unit gives 5. A
    // negative width counts as 0.
    float unit = worldToScreen.ay.magnitude();
    float width = std::max(0.f, l.width) * unit;
    // Cull by the box around the points, widened by the stroke.
    Vector2 first = worldToScreen(l.WorldPoint(0));
    // Point 0 seeds the box, so the line needs at least one point.
    float x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
    for (int i = 1; i < l.positionCount(); ++i) {
        Vector2 v = worldToScreen(l.WorldPoint(i));
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    Rect box{x0 - width, y0 - width, x1 - x0 + 2 * width, y1 - y0 + 2 * width};
    if (!SpriteDraw::Overlaps(box, src.cullRect())) return;
    DrawPrimitive& p = list.Add(DrawKind::Line, src);
    p.shape = ShapeKind::Line;
    p.color = SpriteDraw::Clamp(l.color);
    p.outlineWidth = width;
    p.closed = l.loop;
    list.BeginPoints(p);
    for (int i = 0; i < l.positionCount(); ++i) list.AddPoint(worldToScreen(l.WorldPoint(i)));
    list.EndPoints(p);
}

// Remembers only the latest sprite: the run A, A, B, A asks for three sizes.
Vector2 SpriteSizeOf::operator()(const Sprite* of) {
    if (of != sprite) {
        sprite = of;
        size = of->worldSize();
    }
    return size;
}

}  // namespace engine
