#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// The result of a 2D probe: empty when nothing was hit. Read it at once; it does not keep the collider.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
