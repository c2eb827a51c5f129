/*
 * Starts the ad networks, picks which one serves a request and spaces out interstitials. Start
 * runs the consent flow when a controller exists; its answer raises isNeedInitAds, and the next
 * Update turns that into InitBase and StartNetworks. Without a controller, Start goes to the
 * networks at once. Show requests try the primary network first and fall back to the secondary,
 * while the primary is asked to load for a later request. Both countdowns run down in Update and
 * restart after a paced show or an OnAdClosed event. The instance and the one-time flag are
 * process-wide statics.
 */
#include "game/ads/TheAdsManager.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/services/ConsentClient.h"
#include "game/ads/AdsConsentController.h"
#include "game/ads/AdsLinks.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/services/TheAnalyticsManager.h"
#include "game/services/TheRemoteConfig.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheAdsManager);

namespace {
struct Statics {
    engine::Ref<TheAdsManager> instance;
    bool showOneTime = false;
};
Statics& S() {
    static Statics s;
    // The comma expression makes the registration part of a static initialiser, so it runs once,
    // on first use; the reset then clears the instance and the one-time flag together.
    static const bool registered = (engine::StaticReset::Register([] { S() = Statics{}; }), true);
    (void)registered;
    return s;
}

// The watch-ad event; whatever goes wrong there (a missing analytics manager included) is ignored.
void LogWatchAd(const char* network) {
    try {
        if (TheAnalyticsManager* analytics = TheAnalyticsManager::GetInstance())
            analytics->LogWatchAd(network);
    } catch (const std::exception& e) {
        Log::Info(std::string("[Ads] watch-ad event not sent: ") + e.what());
    } catch (...) {
        Log::Info("[Ads] watch-ad event not sent");
    }
}
}  // namespace

TheAdsManager* TheAdsManager::Instance() {
    return S().instance.get();
}

bool TheAdsManager::bShowOneTime() {
    return S().showOneTime;
}

InfoGame* TheAdsManager::GAMEINFO() const {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->CURRENT() : nullptr;
}

bool TheAdsManager::IS_ENABLE_AD() const {
    TheDataManager* data = TheDataManager::GetInstance();
    const std::shared_ptr<GameData> record = data ? data->GAME_DATA() : nullptr;
    // With no data manager or no record, the answer is the one a default-constructed GameData
    // gives, so callers need no null check.
    return record ? record->IS_ENABLE_ADS() : GameData{}.IS_ENABLE_ADS();
}

void TheAdsManager::Awake() {
    Statics& s = S();
    // The first manager to wake takes the slot; a later one destroys its own object while that one
    // lives.
    if (!s.instance) {
        s.instance = this;
        registered_ = true;
        AdsLinks::Install();
    } else if (s.instance.get() != this) {
        engine::Destroy(gameObject());
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    TheEventManager::OnGameEvents.Subscribe<&TheAdsManager::HandleOnGameEvents>(this);
}

void TheAdsManager::OnEnable() {
    // The address of thisCountTimeAds is part of the subscription's key: OnDisable must pass the
    // same pair to remove it.
    TheRemoteConfig::OnComplete.Subscribe(this, &thisCountTimeAds,
                                          [this] { thisCountTimeAds.UpdateRemoteConfig(); });
}

void TheAdsManager::OnDisable() {
    TheRemoteConfig::OnComplete.Unsubscribe(this, &thisCountTimeAds);
}

void TheAdsManager::OnDestroy() {
    TheEventManager::OnGameEvents.Unsubscribe<&TheAdsManager::HandleOnGameEvents>(this);
    if (S().instance.get() == this) S().instance.reset();
}

void TheAdsManager::Start() {
    if (AdsConsentController* consent = AdsConsentController::Instance()) {
        Log::Info("[Consent] a consent controller is in the scene: the consent flow runs first.");
        // The consent answer may arrive after this object is gone, so the callback holds a Ref and
        // tests it instead of capturing this.
        engine::Ref<TheAdsManager> self = this;
        consent->GatherConsent([self](bool success) {
            if (TheAdsManager* me = self.get()) me->OnConsentComplete(success);
        });
    } else {
        Log::Info("[Ads] no consent controller found: the networks start directly.");
        InitWithoutConsent();
    }
}

void TheAdsManager::Update() {
    if (isNeedInitAds) {
        // Cleared before InitBase, so a request raised while it runs is kept for the next frame.
        isNeedInitAds = false;
        InitBase();
    }
    thisCountTimeAds.Tick(engine::Time::deltaTime());
    thisGiftManager.Get();
}

void TheAdsManager::OnConsentComplete(bool success) {
    if (success) {
        Log::Info("[Consent] consent flow completed successfully.");
        Log::Info(std::string("[Consent] Consent status: ") +
                  engine::NameOf(engine::ConsentClient::Current().Status()));
    } else {
        Log::Info("[Consent] consent failed or dismissed.");
    }
    // Raised on failure too: InitBase reads the consent state itself and starts the networks
    // either way.
    isNeedInitAds = true;
}

void TheAdsManager::OnPrivacyOptionsComplete(bool success) {
    if (success) {
        Log::Info("[Consent] Privacy options flow completed, re-initializing ads to apply changes.");
        isNeedInitAds = true;
    } else {
        Log::Info("[Consent] Privacy options flow failed or dismissed.");
    }
}

void TheAdsManager::InitBase() {
    const AdsConsentController* consent = AdsConsentController::Instance();
    if (engine::ConsentClient::Current().CanRequestAds() && consent && consent->IsConsentGranted()) {
        Log::Info("[Consent] ads may be requested: the networks start with consent.");
        InitWithConsent();
    } else {
        Log::Info("[Ads] Cannot request ads (no consent), fallback to limited ads.");
        InitWithoutConsent();
    }
}

// Both starts are the same: the consent state reaches the primary network through its requests.
void TheAdsManager::InitWithConsent() {
    StartNetworks();
}

void TheAdsManager::InitWithoutConsent() {
    StartNetworks();
}

void TheAdsManager::StartNetworks() {
    thisPrimaryAds.Init();
    thisSecondaryAds.Init();
}

bool TheAdsManager::CanShowAds() const {
    return IS_ENABLE_AD();
}

void TheAdsManager::ShowInterstitialAd() {
    if (!CanShowAds()) return;
    if (thisPrimaryAds.isEnable) {
        // The local shared_ptr keeps this holder alive during the calls below, even if a client
        // start replaces it with a fresh one.
        const auto interstitial = thisPrimaryAds.thisPrimaryInterstitial;
        if (interstitial && interstitial->isReadyToShow()) {
            interstitial->Show();
            return;
        }
        if (interstitial)
            interstitial->CreateAd();
        else
            Log::Info("[Primary] the client has not started: no interstitial to load yet");
    }
    if (thisSecondaryAds.isEnable && thisSecondaryAds.isAdReadyToShow_Interstitial)
        thisSecondaryAds.ShowInterstitial();
}

void TheAdsManager::ShowInterstitialAdsWithGlobalCountTime() {
    Log::Info("SHOW INTER-ADS...");
    if (!thisCountTimeAds.isGlobalAdsTimeReady()) return;
    ShowInterstitialAd();
    // Restarts even if no network had an ad. With the default intervals of 5 and 10 s, the global
    // check passes again after about 5 s and the gameplay check after about 10 s.
    thisCountTimeAds.RestartBoth();
}

void TheAdsManager::ShowInterstitialAdsWithGameplayCountTime() {
    Log::Info("SHOW GAMEPLAY-ADS...");
    // Testing CanShowAds here as well leaves both countdowns untouched when ads are disabled.
    if (!CanShowAds() || !thisCountTimeAds.isGameplayAdsTimeReady()) return;
    ShowInterstitialAd();
    thisCountTimeAds.RestartBoth();
}

void TheAdsManager::ShowInterstitialOneTime() {
    if (S().showOneTime || !CanShowAds()) return;
    ShowInterstitialAd();
    // Spent by the attempt, whether or not an ad was ready; being static, it also outlives this
    // component.
    S().showOneTime = true;
    thisCountTimeAds.RestartBoth();
}

// No CanShowAds test: rewarded videos stay available when ads are disabled. The event is sent once
// a show is requested, not when the video has been finished.
void TheAdsManager::WatchRewardedVideo(TheGiftManager::GIFT reward) {
    if (thisPrimaryAds.isEnable) {
        const auto rewarded = thisPrimaryAds.thisPrimaryRewardedAd;
        if (rewarded && rewarded->isReadyToShow()) {
            rewarded->ShowRewardedAd(reward);
            LogWatchAd(TheAnalyticsManager::kAdNetworkPrimary);
            return;
        }
        if (rewarded)
            rewarded->CreateAd();
        else
            Log::Info("[Primary] the client has not started: no rewarded ad to load yet");
    }
    if (thisSecondaryAds.isEnable && thisSecondaryAds.isAdReadyToShow_RewardedVideo) {
        thisSecondaryAds.ShowRewaredVideoAds(reward);
        LogWatchAd(TheAnalyticsManager::kAdNetworkSecondary);
    }
}

// Must keep the same conditions as WatchRewardedVideo, or the shop tile would offer a video that
// cannot start. Unlike it, this starts no load, so it can be polled each frame.
bool TheAdsManager::isReadyRewardedVideoAd() const {
    if (thisPrimaryAds.isEnable && thisPrimaryAds.thisPrimaryRewardedAd &&
        thisPrimaryAds.thisPrimaryRewardedAd->isReadyToShow())
        return true;
    return thisSecondaryAds.isEnable && thisSecondaryAds.isAdReadyToShow_RewardedVideo;
}

void TheAdsManager::ShowPrivacyOptions() {
    AdsConsentController* consent = AdsConsentController::Instance();
    if (!consent) return;
    engine::Ref<TheAdsManager> self = this;
    consent->ShowPrivacyOptions([self](bool success) {
        if (TheAdsManager* me = self.get()) me->OnPrivacyOptionsComplete(success);
    });
}

void TheAdsManager::ShowBanner() {
    if (!thisPrimaryAds.thisBannerAd) {
        Log::Info("[Primary] the client has not started: no banner");
        return;
    }
    thisPrimaryAds.thisBannerAd->Show();
}

void TheAdsManager::HideBanner() {
    if (!thisPrimaryAds.thisBannerAd || !thisPrimaryAds.thisBannerAd->thisBannerView) {
        Log::Info("[Primary] no banner view to hide");
        return;
    }
    thisPrimaryAds.thisBannerAd->Hide();
}

void TheAdsManager::HandleOnGameEvents(TheEventManager::GAME_EVENTS e) {
    // Restarting at the close as well measures the intervals from there rather than from the show
    // call.
    if (e == TheEventManager::GAME_EVENTS::OnAdClosed) thisCountTimeAds.RestartBoth();
}

void TheAdsManager::VisitFields(engine::FieldVisitor& v) {
    v("thisPrimaryAds", thisPrimaryAds);
    v("thisSecondaryAds", thisSecondaryAds);
    v("thisCountTimeAds", thisCountTimeAds);
}

}  // namespace game
