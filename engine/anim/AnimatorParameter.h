#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"

namespace engine {

// A bool flag of an animator and the value it takes whenever the animator is (re)enabled.
struct AnimatorParameter {
    std::string name;
    bool value = false;

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("value", value);
    }
};

}  // namespace engine
