#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"

namespace engine {

// A move from state `from` ("Any" or empty: from every other state) to `to`. It is taken when the bool
// `parameter` equals `value` (no parameter: no condition) and, with `hasExitTime`, once the state has run
// `exitTime` of its clip's length (1 = the whole clip). The first matching transition in list order wins.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
    bool hasExitTime = false;
    float exitTime = 1;

    bool fromAny() const { return from.empty() || from == "Any"; }

    void VisitFields(FieldVisitor& v) {
        v("from", from);
        v("to", to);
        v("parameter", parameter);
        v("value", value);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

}  // namespace engine
