#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace engine {

// A probe for play scripts over test scenes: each click of the button flips the target's active flag.
class ToggleOnClick : public Component {
  public:
    ENGINE_TYPE_NAME(ToggleOnClick)
    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    Ref<Button> buToggle;
    Ref<GameObject> objTarget;
};

}  // namespace engine
