#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// How backends and tests feed input. Calls queue up and are applied, in order, at the start of the input
// phase of the next Engine::Step; so a finger that lands and lifts between two steps is still seen as a
// tap (Began on one step, Ended on the next). Screen positions are pixels, origin bottom-left.
class InputDriver {
  public:
    static void TouchDown(int finger, Vector2 screenPos);
    static void TouchMove(int finger, Vector2 screenPos);
    static void TouchUp(int finger, Vector2 screenPos);
    static void TouchCancel(int finger);
    static void BackDown();
    static void BackUp();
    static void PressBack();   // down on the next step, up on the one after
    static void PressSpace();  // down on the next step
    // Tells every live component OnApplicationPause on the next step, once per real change.
    static void SetApplicationPaused(bool paused);
    static void Reset();
};

}  // namespace engine
