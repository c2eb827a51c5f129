/*
 * Start ties the button's click to the popup, and each Update polls the ad manager and copies its
 * answer into the canvas group. Either reference may be unset; its part is then skipped.
 */
#include "game/ads/ButtonFreeGold.h"

#include "engine/content/FieldVisitor.h"
#include "game/ads/TheAdsManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ButtonFreeGold);

void ButtonFreeGold::Start() {
    if (engine::Button* button = thisButton.get())
        button->onClick.Subscribe<&ButtonFreeGold::HandleClicked>(this);
}

void ButtonFreeGold::HandleClicked() {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::free_golds);
}

void ButtonFreeGold::UpdateStatus() {
    const TheAdsManager* ads = TheAdsManager::Instance();
    if (!ads) return;
    isReady = ads->isReadyRewardedVideoAd();
    if (engine::CanvasGroup* group = thisCanvasGroup.get()) {
        // Alpha hides the button while its object stays active, so the polling goes on and can
        // bring it back.
        group->alpha = isReady ? 1.0f : 0.0f;
        group->interactable = isReady;
    }
}

void ButtonFreeGold::VisitFields(engine::FieldVisitor& v) {
    v("thisCanvasGroup", thisCanvasGroup);
    v("thisButton", thisButton);
}

}  // namespace game
