#pragma once
#include <functional>
#include <string>

namespace engine {

// One frame, in the documented order:
//  1 time, main-thread queue   2 scene activation   3 Start   4 input and pointer events
//  5 Update   6 routines and delayed calls   7 LateUpdate, films and animations   8 draw   9 destroys
class Engine {
public:
    enum class Phase { Input, LateUpdate, Draw };

    static void Step(double realDelta);
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    // Systems of other engine layers plug into the frame here, lower `order` first within a phase
    // (input: 0 read devices, 10 UI events, 20 collider pointer events). Hooks are wiring, not state,
    // and survive Reset; adding a name again replaces it.
    static void AddHook(Phase phase, int order, std::string name, std::function<void()> fn);

    // Back to nothing: every scene and object deleted without callbacks, every static reset.
    static void Reset();
};

}  // namespace engine
