#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

namespace game {

// The tabbed shop: one page per tab button, in the same order. The first showing opens on the first tab;
// later showings on the tab last chosen.
class Shop : public Popup {
  public:
    ENGINE_TYPE_NAME(Shop)

    static constexpr float kChosenAlpha = 1.0f;
    static constexpr float kOtherAlpha = 0.8f;

    std::vector<engine::Ref<engine::Button>> ListShopGroupButton;  // each carries a canvas group
    std::vector<engine::Ref<engine::GameObject>> ListShopGroup;

    Shop() { ePopup = TheUIManager::POP_UP::shop; }

    // Shows the page of that tab only, brightens its button and plays ui_click. A button that is no tab
    // hides every page and dims every tab.
    void ShowShopGroup(engine::Button* _bu);
    // Full alpha for the tab of `_bu`, the others dimmed.
    void UpdateButtonShopStatus(engine::Button* _bu);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
