#include "game/ads/WatchAdForGold.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WatchAdForGold);

namespace {
engine::Ref<WatchAdForGold>& Registered() {
    static engine::Ref<WatchAdForGold> reg;
    static const bool registered = (engine::StaticReset::Register([] { reg.reset(); }), true);
    (void)registered;
    return reg;
}
}  // namespace

WatchAdForGold* WatchAdForGold::Instance() {
    return Registered().get();
}

void WatchAdForGold::Awake() {
    Popup::Awake();
    if (!Registered()) Registered() = this;
}

void WatchAdForGold::SHOW_QUESTION(bool value) {
    // Leaving the success screen unclaimed still pays the reward the player watched for.
    if (value && _rewardPending) Grant();
    _rewardPending = !value;
    if (engine::GameObject* question = objScreenQuestion.get()) question->SetActive(value);
    if (engine::GameObject* success = objScreenSuccess.get()) success->SetActive(!value);
}

void WatchAdForGold::OnDisable() {
    // Closed on its success screen (close button, back key, any hide) before the claim: paid as a claim.
    if (!_rewardPending) return;
    if (engine::Button* claim = buClam.get()) claim->interactable = false;
    Grant();
}

void WatchAdForGold::OnEnable() {
    SHOW_QUESTION(true);
    if (engine::Button* claim = buClam.get()) claim->interactable = true;
}

void WatchAdForGold::Start() {
    Popup::Start();
    if (engine::Button* claim = buClam.get()) claim->onClick.Subscribe<&WatchAdForGold::GetGift>(this);
    if (engine::Button* watch = buWatchAd.get())
        watch->onClick.Subscribe<&WatchAdForGold::HandleWatchAd>(this);
    if (engine::Text* caption = txtValueToAdd.get(); caption && thisFreeGoldsData)
        caption->text = thisFreeGoldsData->strDES();
}

// No sound and no readiness test: with no video ready the click does nothing visible.
void WatchAdForGold::HandleWatchAd() {
    if (TheAdsManager* ads = TheAdsManager::Instance())
        ads->WatchRewardedVideo(TheGiftManager::GIFT::free_gem);
    else
        Log::Info("[Ads] no ad manager: no video");
}

void WatchAdForGold::GetGift() {
    engine::Button* claim = buClam.get();
    // A second tap before the popup hides must not pay twice.
    if (claim && !claim->interactable) return;
    if (claim) claim->interactable = false;
    Grant();
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->HidePopup(ePopup, kHideDelay);
}

void WatchAdForGold::Grant() {
    _rewardPending = false;
    if (thisFreeGoldsData)
        thisFreeGoldsData->Get(false);
    else
        Log::Info("[Ads] the free-gold popup has no offer: no gold granted");
}

void WatchAdForGold::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("thisFreeGoldsData", thisFreeGoldsData);
    v("txtValueToAdd", txtValueToAdd);
    v("buWatchAd", buWatchAd);
    v("buClam", buClam);
    v("objScreenQuestion", objScreenQuestion);
    v("objScreenSuccess", objScreenSuccess);
}

}  // namespace game
