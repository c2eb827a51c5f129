#pragma once
#include "engine/content/FieldVisitor.h"

namespace engine {

// A span of film time, start inclusive and end exclusive (an end at or past the film's end stays shown on
// the last frame).
struct FilmInterval {
    float start = 0;
    float end = 0;

    void VisitFields(FieldVisitor& v) {
        v("start", start);
        v("end", end);
    }
};

}  // namespace engine
