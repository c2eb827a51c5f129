#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

// The queue the driver fills and the per-step touch state Input reads. Applied once per step, at the
// start of the input phase.
class InputState {
  public:
    struct Pending {
        enum class Kind { Down, Move, Up, Cancel, BackDown, BackUp, Pause, SpaceDown };
        Kind kind;
        int finger = 0;
        Vector2 position;
        bool paused = false;
    };

    static InputState& Get();

    // Advance every finger by at most one phase and apply what is queued; what would need a second phase
    // change for the same finger waits for the next step.
    void Apply();
    const Touch* Find(int finger) const;
    void Clear();

    std::vector<Pending> queue;
    std::vector<Touch> touches;  // by finger id
    Vector2 pointer;             // last known position of finger 0
    bool backThisStep = false;
    bool backUpThisStep = false;
    bool backHeld = false;
    bool spaceThisStep = false;  // a debugging key of desktop builds
    bool paused = false;

  private:
    Touch* FindMutable(int finger);
    // False when the event must wait for the next step.
    bool ApplyTouch(const Pending& e, std::vector<Vector2>& stepStart);
    void ApplyPause(bool value);
};

}  // namespace engine
