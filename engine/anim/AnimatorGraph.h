#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

// States, flags and transitions of an animator, kept in an AnimatorController asset or on the animator
// itself. The default state (the first state when unnamed) is entered whenever the animator is enabled.
struct AnimatorGraph {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    void VisitFields(FieldVisitor& v) {
        v("defaultState", defaultState);
        v("states", states);
        v("parameters", parameters);
        v("transitions", transitions);
    }

    int FindState(std::string_view name) const {
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        return -1;
    }
    int DefaultStateIndex() const {
        if (defaultState.empty()) return states.empty() ? -1 : 0;
        return FindState(defaultState);
    }
};

}  // namespace engine
