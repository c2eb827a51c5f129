#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"

namespace engine {

// At `time`, the director posts `name` on its `signal` event and calls it by name on its object's components.
struct FilmSignal {
    float time = 0;
    std::string name;

    void VisitFields(FieldVisitor& v) {
        v("time", time);
        v("name", name);
    }
};

}  // namespace engine
