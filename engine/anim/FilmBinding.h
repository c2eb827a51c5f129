#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Points the film tracks whose target is `track` at a scene object of the director's scene.
struct FilmBinding {
    std::string track;
    Ref<GameObject> target;

    void VisitFields(FieldVisitor& v) {
        v("track", track);
        v("target", target);
    }
};

}  // namespace engine
