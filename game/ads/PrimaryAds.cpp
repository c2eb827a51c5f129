/*
 * Runs one ad network: starts its client, holds a banner, an interstitial and a rewarded ad, and
 * turns their notices into log lines and game events. Init starts the client, whose callback
 * builds fresh holders and begins both full-screen loads; the banner waits for its first Show. A
 * full-screen ad goes from CreateAd through the load callback to Loaded, which wires and keeps it,
 * and its closing or failed opening calls CreateAd again. The full-screen holders must be owned by
 * a shared_ptr, because callbacks reach them through weak_from_this.
 */
#include "engine/content/FieldVisitor.h"
#include "engine/services/AdClient.h"
#include "engine/services/ConsentClient.h"
#include "game/ads/AdsConsentController.h"
#include "game/ads/AdsIds.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/Log.h"

namespace game {

namespace {
using Primary = TheAdsManager::PrimaryAds;

void Info(const std::string& line) {
    Log::Info(Primary::kTag + line);
}

// A load can end with neither an ad nor an error; the log line then gets an empty reason.
std::string Text(const std::optional<engine::AdError>& error) {
    return error ? error->ToString() : std::string();
}

// Wires a loaded ad's notices. `name` and `lower` are the two spellings the lines use; the holder is held
// weakly and the ad is kept alive while one of its own notices runs.
template <class Holder>
void Subscribe(const std::shared_ptr<engine::AdFullScreenAd>& ad, std::weak_ptr<Holder> holder,
               const std::string& name) {
    // The notices are stored in the ad itself, so a shared_ptr captured here would make the ad own
    // itself and never be freed.
    std::weak_ptr<engine::AdFullScreenAd> weakAd = ad;
    ad->OnAdPaid = [name](long long value, const std::string& currency) {
        Info(name + " ad paid " + std::to_string(value) + " " + currency + ".");
    };
    ad->OnAdImpressionRecorded = [name] { Info(name + " ad recorded an impression."); };
    ad->OnAdClicked = [name] { Info(name + " ad was clicked."); };
    ad->OnAdFullScreenContentOpened = [name] {
        Info(name + " ad full screen content opened.");
        TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnAdOpened);
    };
    ad->OnAdFullScreenContentClosed = [name, holder, weakAd] {
        // CreateAd below drops the holder's reference. Without this lock that could be the last
        // one, and the ad would be freed together with the closure that is still running.
        auto keep = weakAd.lock();
        Info(name + " ad full screen content closed.");
        // The next load is requested before listeners hear of the close, so during OnAdClosed the
        // old ad is already gone from its holder.
        if (auto h = holder.lock()) h->CreateAd();
        TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnAdClosed);
    };
    // A failed opening also asks for a replacement, but posts no game event.
    ad->OnAdFullScreenContentFailed = [name, holder, weakAd](const engine::AdError& error) {
        auto keep = weakAd.lock();
        Info(name + " ad failed to open full screen content with error : " + error.ToString());
        if (auto h = holder.lock()) h->CreateAd();
    };
}

// Replaces the held ad (destroying an earlier one, so its notices stop) with a freshly loaded one.
void Keep(std::shared_ptr<engine::AdFullScreenAd>& held, std::shared_ptr<engine::AdFullScreenAd> ad) {
    // The comparison keeps an ad that is handed in twice from being destroyed while it stays held.
    if (held && held != ad) held->Destroy();
    held = std::move(ad);
}

void Drop(std::shared_ptr<engine::AdFullScreenAd>& held) {
    if (held) held->Destroy();
    held.reset();
}
}  // namespace

bool Primary::IsEnabled() {
    const TheAdsManager* manager = TheAdsManager::Instance();
    return manager && manager->thisPrimaryAds.isEnable;
}

// The client may answer after the manager is gone, so the callback captures nothing and looks the
// manager up again. The test devices are set first, so they are in place before the client starts.
void Primary::Init() {
    const TheAdsManager* manager = TheAdsManager::Instance();
    const AdsIds ids = AdsIds::Of(manager ? manager->GAMEINFO() : nullptr);
    engine::AdClient& client = engine::AdClient::Current();
    client.SetRequestConfiguration(ids.testDevices);
    client.Initialize([] {
        if (TheAdsManager* m = TheAdsManager::Instance())
            m->thisPrimaryAds.OnClientStarted();
        else
            Info("the client started, but there is no ad manager any more");
    });
}

// May run again after a later start: existing ads are destroyed and new holders take over. A load
// still pending for an old holder then finds its weak pointer expired and is ignored, unless
// something else keeps that holder alive.
void Primary::OnClientStarted() {
    const TheAdsManager* manager = TheAdsManager::Instance();
    const AdsIds ids = AdsIds::Of(manager ? manager->GAMEINFO() : nullptr);
    if (thisBannerAd) thisBannerAd->DestroyAd();
    if (thisPrimaryInterstitial) Drop(thisPrimaryInterstitial->thisInterstitialAd);
    if (thisPrimaryRewardedAd) Drop(thisPrimaryRewardedAd->thisRewardedAd);
    thisBannerAd = std::make_shared<BannerAd>();
    // Each id must be set before its holder's CreateAd, which passes strAdId to the client.
    thisBannerAd->strAdId = ids.banner;
    thisPrimaryInterstitial = std::make_shared<PrimaryInterstitial>();
    thisPrimaryInterstitial->strAdId = ids.interstitial;
    thisPrimaryRewardedAd = std::make_shared<PrimaryRewardedAd>();
    thisPrimaryRewardedAd->strAdId = ids.rewarded;
    thisPrimaryInterstitial->CreateAd();
    thisPrimaryRewardedAd->CreateAd();
}

engine::AdRequest Primary::GetAdRequest() {
    if (AdsConsentController::Instance()) {
        // With a controller present, the consent client decides: if ads may be requested, the
        // controller builds the request from the granted flag; otherwise the request is still
        // built, but marked "npa" = "1".
        if (engine::ConsentClient::Current().CanRequestAds()) {
            Info("ad request built by the consent controller.");
            return AdsConsentController::CreateAdRequest();
        }
        engine::AdRequest request;
        request.extras["npa"] = "1";
        Info("ad request built directly (ads may not be requested).");
        return request;
    }
    Info("ad request built directly (no consent controller).");
    return {};
}

void Primary::VisitFields(engine::FieldVisitor& v) {
    v("isEnable", isEnable);
}

// Interstitial.

bool Primary::PrimaryInterstitial::isReadyToShow() const {
    // Readiness needs the enable flag, a held ad and the client's own word that it can be shown; a
    // held ad alone is not enough, as it may already have been used.
    return IsEnabled() && thisInterstitialAd && thisInterstitialAd->CanShowAd();
}

void Primary::PrimaryInterstitial::Show() {
    if (!IsEnabled()) return;
    if (thisInterstitialAd && thisInterstitialAd->CanShowAd()) {
        Info("Showing interstitial ad.");
        // An interstitial earns nothing, so no reward callback is passed.
        thisInterstitialAd->Show(nullptr);
    } else {
        Info("Interstitial ad is not ready yet.");
    }
}

void Primary::PrimaryInterstitial::CreateAd() {
    // The old ad goes before the new load starts, so the holder reports not ready until Loaded
    // runs.
    Drop(thisInterstitialAd);
    Info("Loading the interstitial ad.");
    const engine::AdRequest request = GetAdRequest();
    // The load may outlast this holder; a weak pointer lets the holder die in the meantime, and
    // the answer is then dropped.
    std::weak_ptr<PrimaryInterstitial> weak = weak_from_this();
    engine::AdClient::Current().Load(
        engine::AdFormat::Interstitial, strAdId, request,
        [weak](std::shared_ptr<engine::AdFullScreenAd> ad, std::optional<engine::AdError> error) {
            auto self = weak.lock();
            if (!self) return;  // a holder replaced by a later start-up
            // A missing ad counts as a failure even without an error, so Loaded can rely on a
            // non-null ad. The holder stays empty and no retry is started here.
            if (error || !ad) {
                Info("interstitial ad failed to load an ad with error : " + Text(error));
                return;
            }
            self->Loaded(std::move(ad));
        });
}

void Primary::PrimaryInterstitial::Loaded(std::shared_ptr<engine::AdFullScreenAd> ad) {
    Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
    // Wiring comes before Keep for two reasons: the move empties `ad`, and an ad that can be shown
    // must already have its notices.
    Subscribe<PrimaryInterstitial>(ad, weak_from_this(), "Interstitial");
    Keep(thisInterstitialAd, std::move(ad));
}

// Rewarded.

bool Primary::PrimaryRewardedAd::isReadyToShow() const {
    return IsEnabled() && thisRewardedAd && thisRewardedAd->CanShowAd();
}

void Primary::PrimaryRewardedAd::ShowRewardedAd(TheGiftManager::GIFT reward) {
    // Unlike the interstitial's Show, this returns without a log line when no ad can be shown.
    if (!IsEnabled() || !thisRewardedAd || !thisRewardedAd->CanShowAd()) return;
    // The gift is captured by value, so it stays tied to this showing even if another is requested
    // later.
    thisRewardedAd->Show([reward] {
        // The amount the client reports is not used: the reward is the game's own.
        if (TheAdsManager* m = TheAdsManager::Instance()) m->thisGiftManager.eCURRENT_GIFT(reward);
    });
}

void Primary::PrimaryRewardedAd::CreateAd() {
    Drop(thisRewardedAd);
    Info("Loading the rewarded ad.");
    const engine::AdRequest request = GetAdRequest();
    std::weak_ptr<PrimaryRewardedAd> weak = weak_from_this();
    engine::AdClient::Current().Load(
        engine::AdFormat::Rewarded, strAdId, request,
        [weak](std::shared_ptr<engine::AdFullScreenAd> ad, std::optional<engine::AdError> error) {
            // As with the interstitial, an answer for a holder that no longer exists is dropped.
            auto self = weak.lock();
            if (!self) return;
            if (error || !ad) {
                Info("Rewarded ad failed to load an ad with error : " + Text(error));
                return;
            }
            self->Loaded(std::move(ad));
        });
}

void Primary::PrimaryRewardedAd::Loaded(std::shared_ptr<engine::AdFullScreenAd> ad) {
    Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    // The holder type is passed so that a close reloads through this class's own CreateAd.
    Subscribe<PrimaryRewardedAd>(ad, weak_from_this(), "Rewarded");
    Keep(thisRewardedAd, std::move(ad));
}

// Banner.

void Primary::BannerAd::Show() {
    if (!IsEnabled()) return;
    if (!thisBannerView) CreateAd();
    const engine::AdRequest request = GetAdRequest();
    Info("Loading banner ad.");
    // Checked again because CreateAd leaves the view null when the client returns none.
    if (thisBannerView) thisBannerView->LoadAd(request);
}

void Primary::BannerAd::Hide() {
    // Hiding keeps the view, so a later Show reuses it; DestroyAd is what releases it.
    if (thisBannerView) thisBannerView->Hide();
}

void Primary::BannerAd::CreateAd() {
    Info("Creating banner view");
    // Any earlier view is destroyed first, so the holder has at most one banner.
    DestroyAd();
    thisBannerView =
        engine::AdClient::Current().CreateBanner(strAdId, engine::AdSize::Banner(), engine::AdPosition::Top);
    if (!thisBannerView) return;
    engine::AdBannerView& view = *thisBannerView;
    // This notice is stored in the view, so it holds the view weakly for the same reason as the
    // full-screen ads.
    std::weak_ptr<engine::AdBannerView> weak = thisBannerView;
    view.OnBannerAdLoaded = [weak] {
        if (auto v = weak.lock()) Info("Banner view loaded an ad with response : " + v->ResponseInfo());
    };
    view.OnBannerAdLoadFailed = [](const engine::AdError& error) {
        Info("Banner view failed to load an ad with error : " + error.ToString());
    };
    view.OnAdPaid = [](long long value, const std::string& currency) {
        Info("Banner view paid " + std::to_string(value) + " " + currency + ".");
    };
    view.OnAdImpressionRecorded = [] { Info("Banner view recorded an impression."); };
    view.OnAdClicked = [] { Info("Banner view was clicked."); };
    view.OnAdFullScreenContentOpened = [] { Info("Banner view full screen content opened."); };
    view.OnAdFullScreenContentClosed = [] { Info("Banner view full screen content closed."); };
    // The load comes last, so a client that answers at once finds every notice set.
    view.LoadAd(GetAdRequest());
}

void Primary::BannerAd::DestroyAd() {
    if (!thisBannerView) return;
    Info("Destroying banner ad.");
    thisBannerView->Destroy();
    // Clearing the pointer makes the next Show build a new view and a repeated DestroyAd do
    // nothing.
    thisBannerView.reset();
}

}  // namespace game
