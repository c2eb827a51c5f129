#pragma once
#include "engine/anim/AnimatorGraph.h"
#include "engine/content/Asset.h"
#include "engine/content/Registry.h"

namespace engine {

// A state graph shared by every animator that names it.
class AnimatorController : public Asset {
  public:
    ENGINE_TYPE_NAME(AnimatorController)

    AnimatorGraph graph;

    void VisitFields(FieldVisitor& v) override { graph.VisitFields(v); }
};

}  // namespace engine
