// The ad manager: the start after the consent flow, the three paced interstitial entries with the remote
// switch, the fallback to the secondary network, rewarded videos, the pacing's restarts and the settings
// popup's seam.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/Settings.h"
#include "game/foundation/TheDataManager.h"
#include "game/services/TheRemoteConfig.h"
#include "game/ui/Setting.h"

namespace ads_test {
namespace {

// Adds one helper to the shared AdsTest fixture. AdsConsentStartTest derives from this class as
// well, so a change here reaches the parameterised consent tests too.
class AdsManagerTest : public AdsTest {
  protected:
    // The remote values as the remote configuration stores them.
    static void Remote(bool enableAds, float global, float gameplay) {
        // Only stores the values. A running manager takes up the two intervals when
        // TheRemoteConfig::OnComplete is posted, so a test that calls Remote without posting
        // changes the switch but keeps the manager's own intervals. The last four arguments are
        // fixed because no test here depends on them.
        game::TheDataManager::GetInstance()->GAME_DATA()->InitializeFromServer(enableAds, global, gameplay, 4,
                                                                               4, 29, 5);
    }
};

// The overrides are set before the manager is added, so they are in place whenever it reads them.
// With no consent controller in the scene a single frame is enough to start both networks.
TEST_F(AdsManagerTest, WithoutAConsentControllerBothNetworksStartAtOnceWithTheIdsOfTheSettings) {
    engine::Settings::Override("ads.ids.secondaryGameId", "video-game");
    engine::Settings::Override("ads.ids.testDevices", nlohmann::json::array({"device-a"}));
    AddAdsManager();
    Step();
    EXPECT_EQ(primary->initCalls.size(), 1u);
    EXPECT_EQ(primary->testDeviceIds, std::vector<std::string>{"device-a"});
    ASSERT_EQ(secondary->inits.size(), 1u);
    EXPECT_EQ(secondary->inits[0].gameId, "video-game");
    EXPECT_TRUE(secondary->inits[0].testMode == false);
}

// The bool parameter says whether consent was granted. Both values run through the same steps,
// because the start may depend only on the report having arrived and not on its content.
class AdsConsentStartTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdsConsentStartTest, WithAConsentControllerTheNetworksStartOnTheFrameAfterTheReportWhateverItSaid) {
    const bool granted = GetParam();
    // Status and canRequestAds change together, so the refused case is Required with requests
    // forbidden, not a mixture of the two.
    consent->status = granted ? engine::ConsentStatus::NotRequired : engine::ConsentStatus::Required;
    consent->canRequestAds = granted;
    AddConsentController();
    AddAdsManager();
    Step(3);
    EXPECT_EQ(consent->updates.size(), 1u);
    EXPECT_TRUE(primary->initCalls.empty()) << "nothing loads before the consent flow has reported";
    consent->AnswerUpdate();  // no form is available: the evaluation reports at once
    // The report alone starts nothing. The manager acts on it in its next frame, which is why the
    // Step below is needed before the counts reach 1.
    EXPECT_TRUE(primary->initCalls.empty());
    Step();
    EXPECT_EQ(primary->initCalls.size(), 1u);
    EXPECT_EQ(secondary->inits.size(), 1u);
    // Both cases start both networks, so the log line is what tells a granted start from a limited
    // one.
    EXPECT_TRUE(engine::Log::Contains(granted ? "ads may be requested"
                                              : "Cannot request ads (no consent), fallback to limited ads."));
}

INSTANTIATE_TEST_SUITE_P(GrantedOrNot, AdsConsentStartTest, ::testing::Bool());

// One manager serves all six rows, so each row sets its own switch, countdowns and ad before it
// makes the request. The two entries differ when the switch is off: the global entry still
// restarts the pacing, while the gameplay entry leaves it alone.
TEST_F(AdsManagerTest, PacedEntriesFollowTheirCountdownsAndTheRemoteSwitch) {
    struct Case {
        const char* what;
        bool enableAds;
        bool gameplayEntry;
        bool countdownRunOut;
        bool shows;
        bool restarts;
    };
    // Columns after the label: switch on, gameplay entry used, countdown at zero, ad expected to
    // show, countdowns expected to restart. The third and sixth rows hold the difference between
    // the entries, as both have the switch off and the countdown run out.
    const Case cases[] = {
        {"global, run out", true, false, true, true, true},
        {"global, still counting", true, false, false, false, false},
        {"global, switch off", false, false, true, false, true},
        {"gameplay, run out", true, true, true, true, true},
        {"gameplay, still counting", true, true, false, false, false},
        {"gameplay, switch off", false, true, true, false, false},
    };
    TheAdsManager* ads = StartedAds();
    for (const Case& c : cases) {
        // Each round counts on its own ad, so the expected number of shows is 0 or 1 and not a
        // running total.
        auto ad = FillInterstitial();
        Remote(c.enableAds, 60, 220);
        auto& pace = ads->thisCountTimeAds;
        // Both countdowns get the same value, 0 or 3. Neither equals a restart value of 5 or 10,
        // so the checks below can tell a restarted countdown from an untouched one.
        pace.fCountTimeGlobal = pace.fCountTimeGameplay = c.countdownRunOut ? 0.0f : 3.0f;
        if (c.gameplayEntry)
            ads->ShowInterstitialAdsWithGameplayCountTime();
        else
            ads->ShowInterstitialAdsWithGlobalCountTime();
        EXPECT_EQ(ad->shows, c.shows ? 1 : 0) << c.what;
        // A restart gives 5 here and 10 below, not the stored 60 and 220, because no OnComplete
        // was posted. No frame passes between setting and checking, so an untouched countdown is
        // still exactly 0 or 3.
        EXPECT_EQ(pace.fCountTimeGlobal, c.restarts ? 5.0f : (c.countdownRunOut ? 0.0f : 3.0f)) << c.what;
        EXPECT_EQ(pace.fCountTimeGameplay, c.restarts ? 10.0f : (c.countdownRunOut ? 0.0f : 3.0f)) << c.what;
    }
}

// The global countdown starts at 0, so the first request passes. Showing the ad restarts it at 5
// seconds, without waiting for the ad to close: no close event is raised in this test.
TEST_F(AdsManagerTest, RightAfterLaunchTheFirstGlobalRequestShowsAndTheNextWithinTheIntervalDoesNot) {
    TheAdsManager* ads = StartedAds();
    auto ad = FillInterstitial();
    ads->ShowInterstitialAdsWithGlobalCountTime();
    EXPECT_EQ(ad->shows, 1);
    auto second = FillInterstitial();
    // Two of the five seconds have passed and about three remain, so the request is refused.
    StepSeconds(2);
    ads->ShowInterstitialAdsWithGlobalCountTime();
    EXPECT_EQ(second->shows, 0);
    // Together with the earlier two seconds this makes 5.1, just past the interval. The refused
    // request in between did not restart the countdown, or this one would be refused too.
    StepSeconds(3.1);
    ads->ShowInterstitialAdsWithGlobalCountTime();
    EXPECT_EQ(second->shows, 1);
}

TEST_F(AdsManagerTest, ARequestWithNothingLoadedRestartsThePacingSoTheNextWaitsAWholeInterval) {
    TheAdsManager* ads = StartedAds();
    primary->Fail(AdFormat::Interstitial, "no fill");
    // Counted after the failure, so the one extra load expected below can only come from the
    // request itself.
    const size_t loads = primary->LoadsOf(AdFormat::Interstitial).size();
    ads->ShowInterstitialAdsWithGlobalCountTime();
    EXPECT_EQ(primary->LoadsOf(AdFormat::Interstitial).size(), loads + 1)
        << "an enabled, unready network reloads";
    EXPECT_FLOAT_EQ(ads->thisCountTimeAds.fCountTimeGlobal, 5.0f);
    // The ad from the reload is now there, but the full five seconds are still to run, so the
    // request is held back by pacing and not by a missing ad.
    auto ad = FillInterstitial();
    ads->ShowInterstitialAdsWithGlobalCountTime();
    EXPECT_EQ(ad->shows, 0);
}

TEST_F(AdsManagerTest, AnUnreadyPrimaryHandsTheRequestToAReadySecondaryInTheSameCall) {
    TheAdsManager* ads = StartedAds();
    // Both settings are needed: the flag marks an ad as ready, and the secondary network ignores a
    // show until its client is initialized. No primary ad has been filled, so the primary cannot
    // take the request.
    ads->thisSecondaryAds.isAdReadyToShow_Interstitial = true;
    secondary->initialized = true;
    const size_t loads = primary->LoadsOf(AdFormat::Interstitial).size();
    ads->ShowInterstitialAd();
    EXPECT_EQ(primary->LoadsOf(AdFormat::Interstitial).size(), loads + 1);
    ASSERT_EQ(secondary->shows.size(), 1u);
    EXPECT_EQ(secondary->shows[0].placement, kInterstitialPlacement);
    // The flag drops with the show call itself, before any notice from the network, so a second
    // request cannot use the same ad.
    EXPECT_FALSE(ads->thisSecondaryAds.isAdReadyToShow_Interstitial);
}

TEST_F(AdsManagerTest, TheOneTimeEntryShowsAtMostOncePerRun) {
    TheAdsManager* ads = StartedAds();
    auto ad = FillInterstitial();
    ads->ShowInterstitialOneTime();
    EXPECT_TRUE(TheAdsManager::bShowOneTime());
    auto second = FillInterstitial();
    // Clears the countdown the first show may have restarted, so that only the one-time flag can
    // stop the second call.
    ads->thisCountTimeAds.fCountTimeGlobal = 0;
    ads->ShowInterstitialOneTime();
    // The sum is checked because it does not matter which of the two ads was shown, only that
    // there was one show in total.
    EXPECT_EQ(ad->shows + second->shows, 1);
}

TEST_F(AdsManagerTest, ARewardedVideoIgnoresTheRemoteSwitchAndFallsBackToTheSecondary) {
    TheAdsManager* ads = StartedAds();
    // With the switch off a paced interstitial would not show. The rewarded path below must work
    // all the same.
    Remote(false, 60, 220);
    EXPECT_FALSE(ads->isReadyRewardedVideoAd());
    auto ad = FillRewarded();
    EXPECT_TRUE(ads->isReadyRewardedVideoAd());
    ads->WatchRewardedVideo(GIFT::free_gem);
    EXPECT_EQ(ad->shows, 1);
    ad->canShow = false;  // a shown ad is spent

    // The primary can no longer show, so readiness and the next show both have to come from the
    // secondary network.
    ads->thisSecondaryAds.isAdReadyToShow_RewardedVideo = true;
    secondary->initialized = true;
    EXPECT_TRUE(ads->isReadyRewardedVideoAd());
    ads->WatchRewardedVideo(GIFT::free_gem);
    ASSERT_EQ(secondary->shows.size(), 1u);
    EXPECT_EQ(secondary->shows[0].placement, kRewardedPlacement);
}

// The events are raised directly, with no ad involved. This shows that the pacing hangs on
// OnAdClosed itself, whichever network posts it.
TEST_F(AdsManagerTest, AnyFullScreenAdClosingRestartsBothCountdownsAndOtherEventsDoNot) {
    TheAdsManager* ads = StartedAds();
    TheEventManager::TriggerGameEvents(GAME_EVENTS::OnGameplayStarted);
    EXPECT_EQ(ads->thisCountTimeAds.fCountTimeGlobal, 0.0f);
    TheEventManager::TriggerGameEvents(GAME_EVENTS::OnAdClosed);
    EXPECT_EQ(ads->thisCountTimeAds.fCountTimeGlobal, 5.0f);
    EXPECT_EQ(ads->thisCountTimeAds.fCountTimeGameplay, 10.0f);
}

TEST_F(AdsManagerTest, TheRemoteSignalSetsTheIntervalsAndZeroIntervalsLetEveryRequestThrough) {
    TheAdsManager* ads = StartedAds();
    Remote(true, 30, 90);
    // Posting the signal makes the manager copy the stored values. It sets the intervals and also
    // the running countdowns: the gameplay countdown reads 90 at once.
    game::TheRemoteConfig::OnComplete.Post();
    EXPECT_EQ(ads->thisCountTimeAds.fGlobalTimeGameConfig, 30.0f);
    EXPECT_EQ(ads->thisCountTimeAds.fCountTimeGameplay, 90.0f);

    // With an interval of 0 every restart sets the countdown back to 0, so two requests in a row
    // pass with no time stepped between them.
    Remote(true, 0, 0);
    game::TheRemoteConfig::OnComplete.Post();
    for (int i = 0; i < 2; ++i) {
        auto ad = FillInterstitial();
        ads->ShowInterstitialAdsWithGameplayCountTime();
        EXPECT_EQ(ad->shows, 1) << i;
    }
    // The stored values change to 50, but the inactive manager must keep the 0 from the previous
    // signal.
    ads->gameObject()->SetActive(false);
    Remote(true, 50, 50);
    game::TheRemoteConfig::OnComplete.Post();
    EXPECT_EQ(ads->thisCountTimeAds.fGlobalTimeGameConfig, 0.0f) << "a disabled manager does not listen";
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsWorking) {
    TheAdsManager* first = StartedAds();
    AddAdsManager("Copy");
    Step();
    EXPECT_FALSE(engine::SceneManager::Find("Copy"));
    EXPECT_EQ(TheAdsManager::Instance(), first);
    // The copy's removal must not clear the instance or end the first manager's subscription. The
    // countdown moving to 5 proves that it still hears events.
    TheEventManager::TriggerGameEvents(GAME_EVENTS::OnAdClosed);
    EXPECT_EQ(first->thisCountTimeAds.fCountTimeGlobal, 5.0f);
    EXPECT_EQ(primary->initCalls.size(), 1u) << "the copy started nothing";
}

TEST_F(AdsManagerTest, OnlyASuccessfulPrivacyOptionsFlowStartsTheNetworksAgain) {
    consent->status = engine::ConsentStatus::Obtained;
    consent->canRequestAds = true;
    AddConsentController();
    TheAdsManager* ads = AddAdsManager();
    // The controller has to exist before the manager's first frame, otherwise the networks would
    // start without waiting for the report.
    Step();
    consent->AnswerUpdate();
    Step();
    ASSERT_EQ(primary->initCalls.size(), 1u);
    ads->ShowPrivacyOptions();
    // A failed update leaves the count at 1 even after the extra frame, so the networks keep
    // running from their first start.
    consent->AnswerUpdate(engine::ConsentError{"offline"});
    Step();
    EXPECT_EQ(primary->initCalls.size(), 1u);
    ads->ShowPrivacyOptions();
    consent->AnswerUpdate();  // no form: evaluated, granted
    Step();
    EXPECT_EQ(primary->initCalls.size(), 2u);
    EXPECT_EQ(secondary->inits.size(), 2u);
}

TEST_F(AdsManagerTest, TheSettingsPopupReachesTheAdLayerThroughItsSeam) {
    // With no controller the seam gives an empty optional. That is a third answer beside true and
    // false, and callers have to handle it.
    EXPECT_FALSE(game::Setting::PrivacyFormAvailable().has_value());
    AddConsentController();
    TheAdsManager* ads = AddAdsManager();
    Step();
    consent->AnswerUpdate();
    Step();
    // Finishing the client's start requests the first ads, which gives FillInterstitial further
    // down a load to answer.
    primary->FinishInit();
    consent->formAvailable = true;
    EXPECT_EQ(game::Setting::PrivacyFormAvailable(), std::optional<bool>(true));
    auto ad = FillInterstitial();
    EXPECT_TRUE(game::Setting::ShowInterstitialWithGlobalCountTime());
    EXPECT_EQ(ad->shows, 1);
    const size_t updates = consent->updates.size();
    EXPECT_TRUE(game::Setting::ShowPrivacyOptions());
    // The privacy flow begins with a fresh consent update, so one more recorded update shows that
    // the call got through.
    EXPECT_EQ(consent->updates.size(), updates + 1);
    // After the destruction takes effect the seam must answer false and not reach into the manager
    // that is gone.
    engine::Destroy(ads->gameObject());
    Step();
    EXPECT_FALSE(game::Setting::ShowInterstitialWithGlobalCountTime());
}

}  // namespace
}  // namespace ads_test
