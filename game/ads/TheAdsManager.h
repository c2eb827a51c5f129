#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/AdBannerView.h"
#include "engine/services/AdFullScreenAd.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdVideoClient.h"
#include "game/ads/TheGiftManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {

class InfoGame;

// The ad layer: starts the consent flow and then both ad networks, offers paced interstitials, rewarded
// videos and the privacy options, and each frame starts the networks when asked to, counts the pacing down
// and consumes a pending reward. It lives in the menu scene and survives every scene load.
class TheAdsManager : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheAdsManager)

    // The two interstitial countdowns, in seconds; a countdown at or below 0 has run out.
    class CountTimeAds {
      public:
        float fGlobalTimeGameConfig = 5.0f;
        float fGameplayTimeConfig = 10.0f;
        float fCountTimeGlobal = 0;
        float fCountTimeGameplay = 0;

        bool isGlobalAdsTimeReady() const { return fCountTimeGlobal <= 0; }
        bool isGameplayAdsTimeReady() const { return fCountTimeGameplay <= 0; }
        void ResetCountTimeGlobal() { fCountTimeGlobal = fGlobalTimeGameConfig; }
        void ResetCountTimeGameplay() { fCountTimeGameplay = fGameplayTimeConfig; }
        void RestartBoth() {
            ResetCountTimeGlobal();
            ResetCountTimeGameplay();
        }
        // Each countdown above 0 loses `deltaTime`.
        void Tick(float deltaTime);
        // The intervals take the remote values of the global record; both countdowns restart.
        void UpdateRemoteConfig();
        void VisitFields(engine::FieldVisitor& v);
    };

    // The primary network: one interstitial and one rewarded ad kept loaded, and a banner nothing shows.
    class PrimaryAds {
      public:
        class BannerAd {
          public:
            std::string strAdId;
            std::shared_ptr<engine::AdBannerView> thisBannerView;
            void Show();
            void Hide();
            void CreateAd();
            void DestroyAd();
        };
        class PrimaryInterstitial : public std::enable_shared_from_this<PrimaryInterstitial> {
          public:
            std::string strAdId;
            std::shared_ptr<engine::AdFullScreenAd> thisInterstitialAd;
            bool isReadyToShow() const;
            void Show();
            void CreateAd();

          private:
            void Loaded(std::shared_ptr<engine::AdFullScreenAd> ad);
        };
        class PrimaryRewardedAd : public std::enable_shared_from_this<PrimaryRewardedAd> {
          public:
            std::string strAdId;
            std::shared_ptr<engine::AdFullScreenAd> thisRewardedAd;
            bool isReadyToShow() const;
            void ShowRewardedAd(TheGiftManager::GIFT reward);
            void CreateAd();

          private:
            void Loaded(std::shared_ptr<engine::AdFullScreenAd> ad);
        };

        static constexpr const char* kTag = "[Primary] ";

        bool isEnable = true;
        std::shared_ptr<BannerAd> thisBannerAd;
        std::shared_ptr<PrimaryInterstitial> thisPrimaryInterstitial;
        std::shared_ptr<PrimaryRewardedAd> thisPrimaryRewardedAd;

        // Start-up: test devices, then the client; once it has started, fresh holders and two loads.
        void Init();
        static engine::AdRequest GetAdRequest();
        // The isEnable flag of the registered ad manager's primary record (false without one).
        static bool IsEnabled();
        // The client has started: fresh holders from the current store's unit ids, then both loads.
        void OnClientStarted();
        void VisitFields(engine::FieldVisitor& v);
    };

    // The secondary video network, the fallback when the primary has nothing ready.
    class SecondaryAds {
      public:
        class PlacementAdID {
          public:
            std::string ePlatfrom = kAndroid;  // the engine platform name the row is for
            std::string strInterstitial;
            std::string strVideoRewared;
            void VisitFields(engine::FieldVisitor& v);
        };

        static constexpr const char* kTag = "[Secondary] ";
        static constexpr const char* kAndroid = "Android";

        std::vector<PlacementAdID> ListPlacementID;
        bool isTestMode = false;
        bool isEnable = false;
        bool isAdReadyToShow_Interstitial = false;
        bool isAdReadyToShow_RewardedVideo = false;
        std::string strSecondaryGameID;

        void Init();
        // The row of the running platform, else the first Android row, else null.
        const PlacementAdID* GetPlacementForPlatform(const std::string& platform) const;
        std::string strInterstitialPlacementID() const;
        std::string strVideoRewaredPlacementID() const;
        void ShowInterstitial();
        void ShowRewaredVideoAds(TheGiftManager::GIFT reward);
        engine::Routine ieLoadSecondaryAds(float seconds);

        void OnInitializationComplete();
        void OnInitializationFailed(engine::AdVideoInitError error, const std::string& message);
        void OnAdLoaded(const std::string& placement);
        void OnAdFailedToLoad(const std::string& placement, engine::AdVideoLoadError error,
                              const std::string& message);
        void OnAdShowFailure(const std::string& placement, engine::AdVideoShowError error,
                             const std::string& message);
        void OnAdShowStart(const std::string& placement);
        void OnAdShowClick(const std::string& placement);
        void OnAdShowComplete(const std::string& placement, engine::AdVideoShowState state);

        // The reload delay a failure asks for; negative for none.
        static float ReloadDelayAfter(engine::AdVideoLoadError error);
        static float ReloadDelayAfter(engine::AdVideoShowError error);

        void VisitFields(engine::FieldVisitor& v);

      private:
        void StartReload(float seconds);
        bool IsReloadPending() const;
        TheGiftManager::GIFT heldReward_ = TheGiftManager::GIFT::nothing;
        // A reload waits already: every reload asks for both placements, so letting each failure add one
        // more would double the loads at each round of failures and stall the game within minutes. A
        // request due sooner replaces the waiting one, so a long failure delay never holds back the quick
        // reload after a finished show.
        bool isReloadPending_ = false;
        double reloadDueAt_ = 0;
        engine::RoutineHandle reloadRoutine_;
    };

    bool isNeedInitAds = false;
    PrimaryAds thisPrimaryAds;
    SecondaryAds thisSecondaryAds;
    CountTimeAds thisCountTimeAds;
    TheGiftManager thisGiftManager;

    static TheAdsManager* Instance();
    static bool bShowOneTime();

    InfoGame* GAMEINFO() const;
    bool IS_ENABLE_AD() const;

    void ShowInterstitialAdsWithGlobalCountTime();
    void ShowInterstitialAdsWithGameplayCountTime();
    void ShowInterstitialOneTime();
    void ShowInterstitialAd();
    bool CanShowAds() const;
    void WatchRewardedVideo(TheGiftManager::GIFT reward);
    bool isReadyRewardedVideoAd() const;
    void ShowPrivacyOptions();
    void ShowBanner();
    void HideBanner();
    void OnConsentComplete(bool success);
    void OnPrivacyOptionsComplete(bool success);
    void HandleOnGameEvents(TheEventManager::GAME_EVENTS e);

    void InitBase();
    void InitWithConsent();
    void InitWithoutConsent();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void StartNetworks();
    bool registered_ = false;
};

}  // namespace game
