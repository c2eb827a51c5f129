#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

// At `time`, plays `clip` on the AudioSource of the target object: as a one-shot at `volume` (a scale of
// the source's volume), or (oneShot false) as the source's clip at its own volume, which the film stops
// again when it stops.
struct AudioCue {
    std::string target;  // a director binding, else a path from the director's object ("" for itself)
    float time = 0;
    AudioClip* clip = nullptr;
    float volume = 1;
    bool oneShot = true;

    void VisitFields(FieldVisitor& v) {
        v("target", target);
        v("time", time);
        v("clip", clip);
        v("volume", volume);
        v("oneShot", oneShot);
    }
};

}  // namespace engine
