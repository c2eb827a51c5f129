#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Shows or hides one group of play-screen buttons through its canvas group.
class CanvasGroupController : public engine::Component {
  public:
    ENGINE_TYPE_NAME(CanvasGroupController)

    engine::Ref<engine::CanvasGroup> uiGroup;

    // Opaque, interactable and catching touches.
    void ShowUI();
    // Clear, not interactable, letting touches through to the world.
    void HideUI();
    // Whether the group is shown (a missing group reads as hidden).
    bool isShowing() const;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
