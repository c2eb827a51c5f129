// The primary network: start-up and loads, showing and reloading, the game events of its notices, the
// reward latch, the requests' consent extra and the banner.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/Settings.h"

namespace ads_test {
namespace {

// Adds nothing to AdsTest and only groups these tests under their own name. The events list
// checked below comes from the base fixture.
class AdsPrimaryTest : public AdsTest {};

TEST_F(AdsPrimaryTest, StartingMakesFreshHoldersAndLoadsBothAdsEvenWhenTheNetworkIsDisabled) {
    engine::Settings::Override("ads.ids.interstitial", "unit-inter");
    engine::Settings::Override("ads.ids.rewarded", "unit-reward");
    TheAdsManager* ads = AddAdsManager();
    // Set before the first frame, so the network is already disabled when the manager starts it.
    ads->thisPrimaryAds.isEnable = false;
    Step();
    EXPECT_TRUE(primary->loads.empty()) << "nothing loads before the client has started";
    primary->FinishInit();
    // The interstitial is requested first and the rewarded ad second. The unit id checks below
    // rely on this order.
    ASSERT_EQ(primary->loads.size(), 2u);
    EXPECT_EQ(primary->loads[0].unitId, "unit-inter");
    EXPECT_EQ(primary->loads[1].unitId, "unit-reward");
    EXPECT_TRUE(primary->banners.empty()) << "the banner is not loaded";
    // Both loads are answered with usable ads, so the refusals below can only come from isEnable.
    // The flag blocks readiness and showing, not loading.
    auto ad = FillInterstitial();
    FillRewarded();
    EXPECT_FALSE(ads->thisPrimaryAds.thisPrimaryInterstitial->isReadyToShow());
    EXPECT_FALSE(ads->isReadyRewardedVideoAd());
    ads->ShowInterstitialAd();
    EXPECT_EQ(ad->shows, 0);
}

TEST_F(AdsPrimaryTest, ASecondStartDiscardsTheEarlierAdsAndRequestsFreshOnes) {
    TheAdsManager* ads = StartedAds();
    auto first = FillInterstitial();
    // Keeps the first holder alive for comparison, so the new one cannot happen to get the same
    // address.
    auto holder = ads->thisPrimaryAds.thisPrimaryInterstitial;
    ads->InitWithoutConsent();
    primary->FinishInit();
    EXPECT_TRUE(first->destroyed);
    EXPECT_NE(ads->thisPrimaryAds.thisPrimaryInterstitial, holder);
    // Each start requests two ads, so two starts make four loads. The first two belong to the
    // discarded holders.
    EXPECT_EQ(primary->loads.size(), 4u);
    // The old holder's late answer goes nowhere.
    primary->loads[0].done(std::make_shared<engine::AdFullScreenAdFake>(AdFormat::Interstitial),
                           std::nullopt);
    // The new holder's own load is still unanswered, so an ad in it could only have come from the
    // old callback.
    EXPECT_FALSE(ads->thisPrimaryAds.thisPrimaryInterstitial->thisInterstitialAd);
}

TEST_F(AdsPrimaryTest, AFailedLoadIsRetriedOnlyByTheNextRequestWhichShowsNothingFromThisNetwork) {
    TheAdsManager* ads = StartedAds();
    primary->Fail(AdFormat::Interstitial, "no fill");
    EXPECT_TRUE(engine::Log::Contains("interstitial ad failed to load an ad with error : "));
    // Many frames pass without a second load, which shows that no timer or frame update retries a
    // failed one.
    Step(600);
    EXPECT_EQ(primary->LoadsOf(AdFormat::Interstitial).size(), 1u);
    ads->ShowInterstitialAd();
    EXPECT_EQ(primary->LoadsOf(AdFormat::Interstitial).size(), 2u);
}

TEST_F(AdsPrimaryTest, ClosingAnInterstitialRequestsTheNextBeforeItPostsAdClosed) {
    TheAdsManager* ads = StartedAds();
    auto ad = FillInterstitial();
    ads->ShowInterstitialAd();
    ASSERT_EQ(ad->shows, 1);
    size_t loadsWhenClosed = 0;
    // The load count is read while OnAdClosed is being delivered. It gives 2, the load at start
    // plus the reload, only if the reload came first; a swapped order would give 1, and a missing
    // event would leave 0.
    TheEventManager::OnGameEvents.Subscribe([&](GAME_EVENTS e) {
        if (e == GAME_EVENTS::OnAdClosed) loadsWhenClosed = primary->LoadsOf(AdFormat::Interstitial).size();
    });
    ad->OnAdFullScreenContentOpened();
    ad->OnAdFullScreenContentClosed();
    EXPECT_EQ(loadsWhenClosed, 2u);
    EXPECT_EQ(events, (std::vector<GAME_EVENTS>{GAME_EVENTS::OnAdOpened, GAME_EVENTS::OnAdClosed}));
    EXPECT_TRUE(ad->destroyed);
}

TEST_F(AdsPrimaryTest, AFailureToOpenReloadsButPostsNoGameEvent) {
    TheAdsManager* ads = StartedAds();
    auto ad = FillRewarded();
    // A marker value: a restart would turn it into 5. As a failed opening posts no OnAdClosed, the
    // pacing must not move.
    ads->thisCountTimeAds.fCountTimeGlobal = 2;
    ad->OnAdFullScreenContentFailed(engine::AdError{1, "busy"});
    EXPECT_EQ(primary->LoadsOf(AdFormat::Rewarded).size(), 2u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ads->thisCountTimeAds.fCountTimeGlobal, 2.0f);
}

TEST_F(AdsPrimaryTest, AnEarnedRewardIsLatchedAndConsumedNextFrameWhileAnEarlyCloseLeavesNone) {
    TheAdsManager* ads = StartedAds();
    auto ad = FillRewarded();
    ads->WatchRewardedVideo(GIFT::free_gem);
    ASSERT_TRUE(ad->reward);
    ad->OnAdFullScreenContentOpened();
    ad->OnAdFullScreenContentClosed();  // closed before the reward
    // Asking for a gift is not enough to latch it. Only the reward callback does that, so closing
    // early leaves the latch at nothing.
    EXPECT_EQ(ads->thisGiftManager.eCURRENT_GIFT(), GIFT::nothing);
    EXPECT_EQ(events, (std::vector<GAME_EVENTS>{GAME_EVENTS::OnAdOpened, GAME_EVENTS::OnAdClosed}));

    auto next = FillRewarded();
    ads->WatchRewardedVideo(GIFT::free_gem);
    // The callback only stores the gift. The manager handles it in its next frame, which is why
    // the latch is still full before the Step and empty after it.
    next->reward();
    EXPECT_EQ(ads->thisGiftManager.eCURRENT_GIFT(), GIFT::free_gem);
    Step();
    EXPECT_EQ(ads->thisGiftManager.eCURRENT_GIFT(), GIFT::nothing) << "consumed, also with no popup to show";
}

TEST_F(AdsPrimaryTest, RequestsCarryTheNonPersonalisedExtraWheneverAControllerHasNoConsent) {
    struct Case {
        const char* what;
        bool controller;
        bool canRequestAds;
        engine::ConsentStatus status;
        bool npa;
    };
    // The extra is expected when a controller exists and either the status is not a granting one
    // or requests are forbidden. The last two rows fail one condition each, so both have to be
    // checked. Without a controller the row's consent values are not applied at all.
    const Case cases[] = {
        {"no controller", false, true, engine::ConsentStatus::NotRequired, false},
        {"granted", true, true, engine::ConsentStatus::Obtained, false},
        {"not granted", true, true, engine::ConsentStatus::Required, true},
        {"may not request", true, false, engine::ConsentStatus::Obtained, true},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = nullptr;
        if (c.controller) {
            AdsConsentController* controller = AddConsentController();
            root = controller->gameObject();
            consent->canRequestAds = c.canRequestAds;
            consent->status = c.status;
            // Ends the consent flow directly, so no update has to be requested and answered for
            // each row.
            controller->FinishConsent(nullptr);
        }
        const engine::AdRequest request = TheAdsManager::PrimaryAds::GetAdRequest();
        if (c.npa) {
            EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"npa", "1"}})) << c.what;
        } else {
            EXPECT_TRUE(request.extras.empty()) << c.what;
        }
        // The controller must be gone before the next row adds its own. No frame is stepped in
        // this loop, so a deferred Destroy would not do.
        if (root) engine::DestroyImmediate(root);
    }
}

TEST_F(AdsPrimaryTest, TheFirstBannerShowRequestsTwoAdsForTheNewView) {
    TheAdsManager* ads = StartedAds();
    ads->HideBanner();  // no view yet: nothing to hide, no crash
    ads->ShowBanner();
    ASSERT_EQ(primary->banners.size(), 1u);
    // One view exists but it has received two load calls, both made during the first ShowBanner.
    EXPECT_EQ(primary->banners[0]->loads, 2);
    ads->HideBanner();
    EXPECT_FALSE(primary->banners[0]->shown);
}

}  // namespace
}  // namespace ads_test
