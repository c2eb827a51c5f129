/*
 * Runs a shop tile that leads to the free-gold popup. Update polls the ad manager and lights or
 * dims the tile through its canvas group; a click opens the popup's question screen, where the
 * video itself is requested.
 */
#include "game/ads/WatchAdShopUI.h"

#include "engine/content/FieldVisitor.h"
#include "game/ads/TheAdsManager.h"
#include "game/ads/WatchAdForGold.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WatchAdShopUI);

void WatchAdShopUI::Start() {
    if (engine::Text* caption = txtDes.get(); caption && data) caption->text = data->strDES();
    if (engine::Button* watch = buWatchAd.get()) watch->onClick.Subscribe<&WatchAdShopUI::WatchAd>(this);
    thisCanvasGroup = GetComponent<engine::CanvasGroup>();
}

// Without an ad manager nothing can be ready, so the tile stays dimmed instead of failing.
void WatchAdShopUI::Update() {
    const TheAdsManager* ads = TheAdsManager::Instance();
    const bool ready = ads && ads->isReadyRewardedVideoAd();
    if (engine::CanvasGroup* group = thisCanvasGroup.get()) {
        group->alpha = ready ? kReadyAlpha : kNotReadyAlpha;
        group->interactable = ready;
    }
}

void WatchAdShopUI::WatchAd() {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::free_golds);
    // Comes after ShowPopup because a popup never shown before registers itself on waking. A
    // reward still unclaimed on the success screen is paid by this call.
    if (WatchAdForGold* popup = WatchAdForGold::Instance()) popup->SHOW_QUESTION(true);
}

void WatchAdShopUI::VisitFields(engine::FieldVisitor& v) {
    v("txtDes", txtDes);
    v("objLock", objLock);
    v("buWatchAd", buWatchAd);
    v("buMoreInfo", buMoreInfo);
    v("data", data);
}

}  // namespace game
