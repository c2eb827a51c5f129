#pragma once
#include <string>
#include <vector>

#include "engine/anim/FilmInterval.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

// Shows the target object during its intervals and hides it outside them.
struct ActivationTrack {
    std::string target;  // a director binding, else a path from the director's object ("" for itself)
    std::vector<FilmInterval> intervals;

    void VisitFields(FieldVisitor& v) {
        v("target", target);
        v("intervals", intervals);
    }

    bool ActiveAt(float t, float filmDuration) const {
        for (auto& i : intervals)
            if (t >= i.start && (t < i.end || (i.end >= filmDuration && t >= filmDuration))) return true;
        return false;
    }
};

}  // namespace engine
