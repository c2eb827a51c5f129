#pragma once
#include <type_traits>

#include "engine/core/Vector2.h"
#include "engine/input/InputActionPhase.h"

namespace engine {

class InputAction;

// What a started, performed or canceled listener is told: the action, the phase and the value at that moment.
struct InputActionContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    bool button = false;
    Vector2 vector;

    // bool for buttons, Vector2 for positions, float for the button's 0/1.
    template <class T>
    T ReadValue() const {
        if constexpr (std::is_same_v<T, bool>)
            return button;
        else if constexpr (std::is_same_v<T, float>)
            return button ? 1.f : 0.f;
        else
            return T{vector};
    }
};

}  // namespace engine
