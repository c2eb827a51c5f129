#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

// Settings for a whole UI subtree: alpha multiplies into every element below (nested groups multiply),
// interactable gates the buttons below, blocksRaycasts false lets pointer rays pass through the subtree.
// A disabled group has no effect.
class CanvasGroup : public Component {
  public:
    ENGINE_TYPE_NAME(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void VisitFields(FieldVisitor& v) override;

    // Whether the groups on `object` and above let buttons below them work.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
