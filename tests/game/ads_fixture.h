// The ad layer over scriptable fakes of both ad clients and the consent component, with the records, the
// audio manager and a popup manager from the popup fixture.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdClient.h"
#include "engine/services/AdClientFake.h"
#include "engine/services/AdVideoClient.h"
#include "engine/services/AdVideoClientFake.h"
#include "engine/services/ConsentClient.h"
#include "engine/services/ConsentClientFake.h"
#include "game/ads/AdsConsentController.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/TheEventManager.h"
#include "ui_fixture.h"

namespace ads_test {

using game::AdsConsentController;
using game::TheAdsManager;
using game::TheEventManager;
using GIFT = game::TheGiftManager::GIFT;
using GAME_EVENTS = TheEventManager::GAME_EVENTS;
using engine::AdFormat;

inline constexpr const char* kInterstitialPlacement = "video-inter";
inline constexpr const char* kRewardedPlacement = "video-reward";

class AdsTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::AdClient::Use(primary);
        engine::AdVideoClient::Use(secondary);
        engine::ConsentClient::Use(consent);
        TheEventManager::OnGameEvents.Subscribe([this](GAME_EVENTS e) { events.push_back(e); });
    }

    // The ad manager on its own root, both networks enabled, the video rows for Android only.
    TheAdsManager* AddAdsManager(const std::string& name = "AdsManager") {
        engine::GameObject* root = engine::SceneManager::CreateGameObject(name);
        root->SetActive(false);
        auto* ads = root->AddComponent<TheAdsManager>();
        ads->thisSecondaryAds.isEnable = true;
        TheAdsManager::SecondaryAds::PlacementAdID row;
        row.ePlatfrom = "Android";
        row.strInterstitial = kInterstitialPlacement;
        row.strVideoRewared = kRewardedPlacement;
        ads->thisSecondaryAds.ListPlacementID.push_back(row);
        root->SetActive(true);
        return ads;
    }
    AdsConsentController* AddConsentController() {
        return engine::SceneManager::CreateGameObject("AdsConsent")->AddComponent<AdsConsentController>();
    }

    // The manager without a consent controller, started, with the primary client started too.
    TheAdsManager* StartedAds() {
        TheAdsManager* ads = AddAdsManager();
        Step();
        primary->FinishInit();
        return ads;
    }
    // Answers the primary loads with ready ads.
    std::shared_ptr<engine::AdFullScreenAdFake> FillInterstitial() {
        return primary->Fill(AdFormat::Interstitial);
    }
    std::shared_ptr<engine::AdFullScreenAdFake> FillRewarded() { return primary->Fill(AdFormat::Rewarded); }
    // The secondary client's answers, through the listeners it was given.
    void SecondaryLoaded(const std::string& placement) {
        ASSERT_FALSE(secondary->loads.empty());
        secondary->loads.back().listener.OnAdLoaded(placement);
    }
    size_t Count(GAME_EVENTS e) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), e));
    }
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5) + 1); }

    std::shared_ptr<engine::AdClientFake> primary = std::make_shared<engine::AdClientFake>();
    std::shared_ptr<engine::AdVideoClientFake> secondary = std::make_shared<engine::AdVideoClientFake>();
    std::shared_ptr<engine::ConsentClientFake> consent = std::make_shared<engine::ConsentClientFake>();
    std::vector<GAME_EVENTS> events;
};

}  // namespace ads_test
