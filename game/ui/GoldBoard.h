#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the player's gold balance while enabled and opens the shop when tapped.
class GoldBoard : public engine::Component {
  public:
    ENGINE_TYPE_NAME(GoldBoard)

    engine::Ref<engine::Button> thisButton;
    engine::Ref<engine::Text> txtCoin;  // optional: without it the balance is not shown

    // Plays ui_click, then shows the shop.
    void ClickMe();
    // Writes the balance as a plain decimal number.
    void UpdateGemText();
    // The balance changed.
    void HandleOnGameEvents();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
