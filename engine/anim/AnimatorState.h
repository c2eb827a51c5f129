#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

// A named state of an animator: the clip it plays and how fast.
struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1;

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
    }
};

}  // namespace engine
