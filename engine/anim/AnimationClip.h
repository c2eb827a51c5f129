#pragma once
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/Curve.h"
#include "engine/content/Asset.h"
#include "engine/content/Registry.h"

namespace engine {

// Keyed curves over the animator's object and its children, with named events. A duration of 0 (or none)
// means "up to the last key or event".
class AnimationClip : public Asset {
  public:
    ENGINE_TYPE_NAME(AnimationClip)

    float duration = 0;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;

    void VisitFields(FieldVisitor& v) override;
    // Sorts keys and events by time; code that builds a clip calls it too.
    void OnLoaded() override;

    float length() const;
};

}  // namespace engine
