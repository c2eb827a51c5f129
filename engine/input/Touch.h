#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// One finger as seen during this step.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
