/*
 * Rebuilds a renderer's cached quad only when an input differs from those stored at the last
 * rebuild. Refresh asks Matches first, then maps the unit square to the screen, culls it and
 * stores the inputs for the next frame. look.sprite must not be null, since both methods read its
 * pivot.
 */
#include "engine/render/SpriteDrawRecord.h"

#include "engine/render/BitwiseEqual.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteDrawRecord::Look SpriteDrawRecord::LookOf(const SpriteRenderer& r) {
    return {&r, r.sprite, r.color, r.flipX, r.flipY};
}

bool SpriteDrawRecord::Matches(const Look& look, uint64_t placement, uint64_t camera, Vector2 size,
                               const DrawList::Source& src) const {
    // The placement and camera numbers stand in for the two maps, which are not compared. Size and
    // pivot are compared by value, since they can change while the sprite pointer stays the same.
    return look_.renderer == look.renderer && placement_ == placement && camera_ == camera &&
           look_.sprite == look.sprite && BitwiseEqual(size_, size) &&
           BitwiseEqual(pivot_, look.sprite->pivot) && BitwiseEqual(look_.color, look.color) &&
           look_.flipX == look.flipX && look_.flipY == look.flipY && prim_.sortingLayer == src.layer &&
           prim_.sortingOrder == src.order && prim_.objectId == src.objectId;
}

bool SpriteDrawRecord::Refresh(const Look& look, Vector2 size, uint64_t placement, const Affine2& objectMap,
                               uint64_t camera, const Affine2& worldToScreen, const DrawList::Source& src) {
    if (Matches(look, placement, camera, size, src)) return false;
    Vector2 pivot = look.sprite->pivot;
    // The sprite's pivot sits on the object's origin; flipping mirrors about it.
    float px = look.flipX ? 1 - pivot.x : pivot.x;
    float py = look.flipY ? 1 - pivot.y : pivot.y;
    // A 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5), which puts the pivot on the
    // origin.
    Affine2 unitToLocal{{-px * size.x, -py * size.y}, {size.x, 0}, {0, size.y}};
    Affine2 unitToScreen = worldToScreen.After(objectMap).After(unitToLocal);
    // The corners that decide the culling are the quad itself.
    Vector2 corners[4];
    SpriteDraw::Corners(unitToScreen, corners);
    drawn_ = SpriteDraw::Overlaps(SpriteDraw::Bounds(corners), src.cullRect());
    // What DrawList::Add and SpriteDraw::FillImage make, but for the name.
    prim_ = DrawPrimitive{};
    prim_.kind = DrawKind::Sprite;
    // Set for a culled sprite too: Matches reads id, layer and order back from prim_, so an
    // unchanged sprite off screen is not worked out again each frame.
    prim_.objectId = src.objectId;
    prim_.sortingLayer = src.layer;
    prim_.sortingOrder = src.order;
    prim_.clip = src.clip;
    if (drawn_) SpriteDraw::FillImage(prim_, look.sprite, corners, look.color, look.flipX, look.flipY);
    placement_ = placement;
    camera_ = camera;
    look_ = look;
    size_ = size;
    pivot_ = pivot;
    return true;
}

}  // namespace engine
