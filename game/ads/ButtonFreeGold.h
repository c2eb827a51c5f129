#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The free-gold button: opens the free-gold popup, and is visible and clickable only while a rewarded video
// is ready.
class ButtonFreeGold : public engine::Component {
  public:
    ENGINE_TYPE_NAME(ButtonFreeGold)

    engine::Ref<engine::CanvasGroup> thisCanvasGroup;
    engine::Ref<engine::Button> thisButton;
    bool isReady = false;

    // Follows the ad manager's readiness; changes nothing while there is no ad manager.
    void UpdateStatus();

    void Start() override;
    void Update() override { UpdateStatus(); }
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleClicked();
};

}  // namespace game
