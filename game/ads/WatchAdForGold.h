#pragma once
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/FreeGoldConfig.h"
#include "game/ui/Popup.h"

namespace game {

// The free-gold popup: a question screen whose button asks for a rewarded video, and a success screen,
// brought up by the reward, whose claim button adds the gold and closes the popup 1.5 s later.
class WatchAdForGold : public Popup {
  public:
    ENGINE_TYPE_NAME(WatchAdForGold)

    static constexpr float kHideDelay = 1.5f;

    FreeGoldConfig* thisFreeGoldsData = nullptr;
    engine::Ref<engine::Text> txtValueToAdd;
    engine::Ref<engine::Button> buWatchAd;
    engine::Ref<engine::Button> buClam;
    engine::Ref<engine::GameObject> objScreenQuestion;
    engine::Ref<engine::GameObject> objScreenSuccess;

    WatchAdForGold() { ePopup = TheUIManager::POP_UP::free_golds; }

    // The first popup created while none is registered (null once it is destroyed).
    static WatchAdForGold* Instance();

    // True shows the question screen, false the success screen.
    void SHOW_QUESTION(bool value);
    // The claim: once per showing.
    void GetGift();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleWatchAd();
    // Pays the offer once and spends the pending reward.
    void Grant();

    bool _rewardPending = false;  // the success screen shows a reward not yet paid
};

}  // namespace game
