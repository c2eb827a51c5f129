#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"

namespace engine {

// At `time` seconds into its clip, `function` is called by name on the components of the animator's object.
struct ClipEvent {
    float time = 0;
    std::string function;

    void VisitFields(FieldVisitor& v) {
        v("time", time);
        v("function", function);
    }
};

}  // namespace engine
