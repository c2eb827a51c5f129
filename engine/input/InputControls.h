#pragma once
#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

// The state of one bound control this step.
struct InputControlReading {
    bool actuated = false;
    bool button = false;
    Vector2 vector;
};

// The controls an action may bind to. The mouse acts as touch 0, so the touch screen's primary touch and the
// mouse read the same pointer: a position is actuated while the pointer is pressed (a hovering mouse does
// not start a touch position), and its value is the pointer's position (the lift point on release).
class InputControls {
  public:
    enum class Kind { Unknown, PointerPress, PointerPosition, BackKey };
    static Kind KindOf(std::string_view path);  // case-insensitive, like the paths people write
    static InputControlReading Read(Kind kind);
};

}  // namespace engine
