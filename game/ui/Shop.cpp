/*
 * Links tabs to pages by their index in two parallel lists. Start subscribes the tabs and opens
 * the first one; after that each tab click goes through ShowShopGroup, which switches the pages
 * and then has UpdateButtonShopStatus set the tab opacity.
 */
#include "game/ui/Shop.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Shop);

void Shop::ShowShopGroup(engine::Button* _bu) {
    // With three tabs and three pages, choosing the second tab gives position 1, so pages 0 and 2
    // go off. An unknown button leaves position at 3, which matches no page.
    size_t position = ListShopGroupButton.size();  // none
    for (size_t i = 0; i < ListShopGroupButton.size(); ++i) {
        // The test of _bu keeps a null argument from matching an unset tab entry.
        if (_bu && ListShopGroupButton[i].get() == _bu) {
            position = i;
            break;
        }
    }
    for (size_t i = 0; i < ListShopGroup.size(); ++i)
        if (engine::GameObject* page = ListShopGroup[i].get()) page->SetActive(i == position);
    UpdateButtonShopStatus(_bu);
    UiSound::Play(UiSound::SOUND::ui_click);
}

void Shop::UpdateButtonShopStatus(engine::Button* _bu) {
    for (const engine::Ref<engine::Button>& tab : ListShopGroupButton) {
        engine::Button* button = tab.get();
        if (!button) continue;
        if (auto* group = button->gameObject()->GetComponent<engine::CanvasGroup>())
            group->alpha = (_bu && button == _bu) ? kChosenAlpha : kOtherAlpha;
    }
}

void Shop::Start() {
    Popup::Start();
    for (const engine::Ref<engine::Button>& tab : ListShopGroupButton) {
        engine::Button* button = tab.get();
        if (!button) continue;
        // Each closure holds its own reference to its tab, so the click reports the right one
        // after the loop has moved on.
        engine::Ref<engine::Button> chosen = button;
        button->onClick.Subscribe(this, button, [this, chosen] { ShowShopGroup(chosen.get()); });
    }
    ShowShopGroup(ListShopGroupButton.empty() ? nullptr : ListShopGroupButton.front().get());
}

void Shop::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("ListShopGroupButton", ListShopGroupButton);
    v("ListShopGroup", ListShopGroup);
}

}  // namespace game
