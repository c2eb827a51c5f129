#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Sprite;
class SpriteRenderer;

// What one image sprite renderer draws for one camera, kept from frame to frame: while nothing it depends
// on changes (placement, camera, sprite, colour, flips, layer and order), the primitive is reused instead
// of mapped and culled again.
class SpriteDrawRecord {
  public:
    // What the renderer's fields say this frame, read once with the rest of it.
    struct Look {
        const SpriteRenderer* renderer = nullptr;
        const Sprite* sprite = nullptr;
        Color color;
        bool flipX = false, flipY = false;
    };
    static Look LookOf(const SpriteRenderer& r);

    // Brings the primitive up to date; true when it had to be made again. `size` is the sprite's
    // worldSize(); `placement` the object's Transform::worldVersion(), `objectMap` its local to world map;
    // `camera` changes whenever `worldToScreen` or the clip does.
    bool Refresh(const Look& look, Vector2 size, uint64_t placement, const Affine2& objectMap,
                 uint64_t camera, const Affine2& worldToScreen, const DrawList::Source& src);
    // False when the sprite is culled.
    bool drawn() const { return drawn_; }
    // Its name is left to the list.
    const DrawPrimitive& prim() const { return prim_; }

  private:
    bool Matches(const Look& look, uint64_t placement, uint64_t camera, Vector2 size,
                 const DrawList::Source& src) const;

    uint64_t placement_ = 0;  // 0: nothing kept
    uint64_t camera_ = 0;
    Look look_;
    Vector2 size_, pivot_;
    bool drawn_ = false;
    DrawPrimitive prim_;
};

}  // namespace engine
