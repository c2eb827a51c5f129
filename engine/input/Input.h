#pragma once
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// Touch and pointer state for the current step, as applied at the start of the input phase. The mouse acts
// as finger 0 and the pointer follows finger 0. Touches are listed by finger id, so finger 0 is touch 0
// whenever it is down. Button 0 is the primary (finger 0 or left mouse button).
class Input {
  public:
    static int touchCount();
    // Out of range gives a default Touch (and a log line), never undefined memory.
    static Touch GetTouch(int index);
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The back key (Escape on desktop) went down this step.
    static bool backKeyDown();
    // The back key came up this step (a press is seen going down one step and up a later one).
    static bool backKeyUp();
    // The Space key went down this step (desktop builds; a debugging aid).
    static bool spaceKeyDown();
    static void Reset();
};

}  // namespace engine
