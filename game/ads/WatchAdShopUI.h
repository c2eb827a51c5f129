#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/FreeGoldConfig.h"

namespace game {

// The shop's watch-ad tile: shows the offer's caption, opens the free-gold popup on its question screen,
// and is dimmed and inert while no rewarded video is ready.
class WatchAdShopUI : public engine::Component {
  public:
    ENGINE_TYPE_NAME(WatchAdShopUI)

    static constexpr float kReadyAlpha = 1.0f;
    static constexpr float kNotReadyAlpha = 0.5f;

    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::Button> buWatchAd;
    engine::Ref<engine::Button> buMoreInfo;
    FreeGoldConfig* data = nullptr;
    engine::Ref<engine::CanvasGroup> thisCanvasGroup;

    void WatchAd();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
