// The secondary video network: placement rows, ready flags, reloads by failure kind, and the reward and
// game events of a finished show.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace ads_test {
namespace {

using engine::AdVideoLoadError;
using engine::AdVideoShowError;
using engine::AdVideoShowState;

// Every test starts with the client initialized, the first load of both placements already made
// and neither ad reported ready. Tests therefore count loads from a size they take themselves, not
// from zero.
class AdsSecondaryTest : public AdsTest {
  protected:
    // The base set-up comes first because StartedAds relies on it. The steps stop at 0.9 and 1.1
    // seconds, on either side of the one-second start delay, and the count between them lets the
    // first test prove that nothing loaded early.
    void SetUp() override {
        AdsTest::SetUp();
        ads = StartedAds();
        secondary->initialized = true;
        StepSeconds(0.9);
        loadsBeforeOneSecond = secondary->loads.size();
        StepSeconds(0.2);  // the first load, one second after the start
    }
    // Returns the placements requested after the first `from` loads, in order, and an empty list
    // if none followed. `from` must be a size taken earlier from the same list, or the range would
    // begin beyond its end.
    std::vector<std::string> LoadsSince(size_t from) const {
        std::vector<std::string> all = secondary->LoadedPlacements();
        return {all.begin() + static_cast<long>(from), all.end()};
    }
    // Returns a reference, so flags and rows set through it change the manager's live network and
    // not a copy.
    TheAdsManager::SecondaryAds& S() { return ads->thisSecondaryAds; }
    TheAdsManager* ads = nullptr;
    size_t loadsBeforeOneSecond = 0;
};

TEST_F(AdsSecondaryTest, StartingLoadsBothPlacementsOneSecondLater) {
    EXPECT_EQ(loadsBeforeOneSecond, 0u);
    EXPECT_EQ(secondary->LoadedPlacements(),
              (std::vector<std::string>{kInterstitialPlacement, kRewardedPlacement}));
    // A loaded notice is matched by placement id, so only the rewarded flag goes up.
    S().OnAdLoaded(kRewardedPlacement);
    EXPECT_TRUE(S().isAdReadyToShow_RewardedVideo);
    EXPECT_FALSE(S().isAdReadyToShow_Interstitial);
}

TEST_F(AdsSecondaryTest, ThePlacementRowIsTheRunningPlatformsElseTheFirstAndroidRow) {
    // A separate object with an empty list, so the fixture's own rows play no part. With no rows
    // even Android finds nothing and the result is null, which callers have to expect.
    TheAdsManager::SecondaryAds s;
    EXPECT_EQ(s.GetPlacementForPlatform("Android"), nullptr);
    // The second Android row must never be chosen. WindowsPlayer has no row of its own and so gets
    // the first Android one, and-i.
    s.ListPlacementID = {
        {"IPhonePlayer", "ios-i", "ios-r"}, {"Android", "and-i", "and-r"}, {"Android", "x", "y"}};
    struct Case {
        const char* platform;
        const char* interstitial;
    };
    for (const Case c :
         {Case{"IPhonePlayer", "ios-i"}, Case{"Android", "and-i"}, Case{"WindowsPlayer", "and-i"}})
        EXPECT_EQ(s.GetPlacementForPlatform(c.platform)->strInterstitial, c.interstitial) << c.platform;
}

TEST_F(AdsSecondaryTest, ALoadedNoticeForASharedIdSetsBothFlags) {
    // Gives both kinds of ad the same id. The notice has to be compared with each of them;
    // stopping at the first match would leave the rewarded flag down.
    S().ListPlacementID[0].strVideoRewared = kInterstitialPlacement;
    S().OnAdLoaded(kInterstitialPlacement);
    EXPECT_TRUE(S().isAdReadyToShow_Interstitial);
    EXPECT_TRUE(S().isAdReadyToShow_RewardedVideo);
}

TEST_F(AdsSecondaryTest, LoadFailuresScheduleTheReloadTheirKindAsksFor) {
    struct Case {
        AdVideoLoadError kind;
        double delay;  // negative: no reload
    };
    // An empty or slow network is tried again, after 10 and 5 seconds. The other four kinds
    // schedule nothing.
    const Case cases[] = {{AdVideoLoadError::NO_FILL, 10},          {AdVideoLoadError::TIMEOUT, 5},
                          {AdVideoLoadError::INTERNAL_ERROR, -1},   {AdVideoLoadError::INITIALIZE_FAILED, -1},
                          {AdVideoLoadError::INVALID_ARGUMENT, -1}, {AdVideoLoadError::UNKNOWN, -1}};
    for (const Case& c : cases) {
        const size_t before = secondary->loads.size();
        S().OnAdFailedToLoad(kRewardedPlacement, c.kind, "msg");
        if (c.delay > 0) {
            // Stops just short of the delay and then steps just past it. For NO_FILL that is 9.9
            // seconds with no load, then 10.1 with both. The reload has run by the end of the row,
            // so nothing is left waiting for the next one.
            StepSeconds(c.delay - 0.1);
            EXPECT_EQ(secondary->loads.size(), before) << engine::NameOf(c.kind) << " reloads too early";
            StepSeconds(0.2);
            // Every placement not ready is requested again, the interstitial included.
            EXPECT_EQ(LoadsSince(before),
                      (std::vector<std::string>{kInterstitialPlacement, kRewardedPlacement}))
                << engine::NameOf(c.kind);
        } else {
            // Longer than the longest load delay of 10 seconds, so a reload scheduled by mistake
            // would be seen.
            StepSeconds(12);
            EXPECT_EQ(secondary->loads.size(), before) << engine::NameOf(c.kind);
        }
    }
    EXPECT_TRUE(engine::Log::Contains("critical load error, skip reload."));
}

// Each reload requests both placements, and both can fail again. If every failure scheduled its
// own reload, two failures would give four loads, those four failures eight, and so on. Three
// rounds with exactly two loads each show that this does not happen.
TEST_F(AdsSecondaryTest, FailuresWhileAReloadWaitsJoinItSoLoadsDoNotMultiplyRoundAfterRound) {
    for (int round = 0; round < 3; ++round) {
        const size_t before = secondary->loads.size();
        S().OnAdFailedToLoad(kInterstitialPlacement, AdVideoLoadError::NO_FILL, "msg");
        S().OnAdFailedToLoad(kRewardedPlacement, AdVideoLoadError::NO_FILL, "msg");
        StepSeconds(10.2);
        EXPECT_EQ(LoadsSince(before), (std::vector<std::string>{kInterstitialPlacement, kRewardedPlacement}))
            << "round " << round;
    }
}

TEST_F(AdsSecondaryTest, AReloadDueSoonerReplacesAWaitingLongerOneAndLoadsOnlyOnce) {
    const size_t before = secondary->loads.size();
    // The timeline from here: this wait ends at 10 seconds, the finished show at 1 second asks for
    // a reload at 1.5, and the check comes at 1.6.
    S().OnAdFailedToLoad(kInterstitialPlacement, AdVideoLoadError::NO_FILL, "msg");  // waits 10 s
    StepSeconds(1);
    S().OnAdShowComplete(kRewardedPlacement, AdVideoShowState::COMPLETED);  // asks for 0.5 s
    StepSeconds(0.6);
    EXPECT_EQ(LoadsSince(before), (std::vector<std::string>{kInterstitialPlacement, kRewardedPlacement}))
        << "a finished show reloads after half a second, not when the earlier failure's wait ends";
    // Now at 11.6 seconds, past the end of the first wait. A wait that was still alive would have
    // added two more loads.
    StepSeconds(10);
    EXPECT_EQ(secondary->loads.size(), before + 2) << "the replaced wait loads nothing";
}

TEST_F(AdsSecondaryTest, AReloadStoppedWithItsHostDoesNotBlockTheNextOne) {
    S().OnAdFailedToLoad(kRewardedPlacement, AdVideoLoadError::TIMEOUT, "msg");
    // Deactivating the host ends the waiting reload before it can load. If it still counted as
    // waiting, the next failure would join it and no load would ever follow.
    ads->gameObject()->SetActive(false);  // its routines stop
    ads->gameObject()->SetActive(true);
    // Taken after the host is active again, so only loads that follow the new failure are counted.
    const size_t before = secondary->loads.size();
    S().OnAdFailedToLoad(kRewardedPlacement, AdVideoLoadError::NO_FILL, "msg");
    StepSeconds(10.2);
    EXPECT_EQ(LoadsSince(before), (std::vector<std::string>{kInterstitialPlacement, kRewardedPlacement}));
}

TEST_F(AdsSecondaryTest, AShowFailureClearsBothFlagsAndReloadsByItsKind) {
    struct Case {
        AdVideoShowError kind;
        double delay;
    };
    // A negative delay means no reload, as in the load failure table, but the delays belong to the
    // kind of show error.
    const Case cases[] = {{AdVideoShowError::NOT_READY, 5},
                          {AdVideoShowError::NO_CONNECTION, 15},
                          {AdVideoShowError::ALREADY_SHOWING, -1},
                          {AdVideoShowError::NOT_INITIALIZED, -1}};
    for (const Case& c : cases) {
        S().isAdReadyToShow_Interstitial = S().isAdReadyToShow_RewardedVideo = true;
        const size_t before = secondary->loads.size();
        S().OnAdShowFailure(kInterstitialPlacement, c.kind, "msg");
        // Only the interstitial placement failed, yet the rewarded flag must drop too, so neither
        // ad counts as ready until a new loaded notice arrives.
        EXPECT_FALSE(S().isAdReadyToShow_Interstitial);
        EXPECT_FALSE(S().isAdReadyToShow_RewardedVideo);
        if (c.delay > 0) {
            StepSeconds(c.delay - 0.1);
            EXPECT_EQ(secondary->loads.size(), before) << engine::NameOf(c.kind) << " reloads too early";
            StepSeconds(0.2);
        } else {
            // Outlasts the longest delay in the table, 15 seconds.
            StepSeconds(16);
        }
        EXPECT_EQ(secondary->loads.size(), before + (c.delay > 0 ? 2u : 0u)) << engine::NameOf(c.kind);
    }
    EXPECT_TRUE(events.empty()) << "a show failure posts no game event";
}

TEST_F(AdsSecondaryTest, ACompletedRewardedVideoGrantsBeforeAdClosedAndASkippedOneGrantsNothing) {
    struct Case {
        const char* placement;
        AdVideoShowState state;
        bool grants;
    };
    // Only a completed show of the rewarded placement grants. The last row finishes an
    // interstitial while a gift has been asked for, and that must not pay out.
    const Case cases[] = {{kRewardedPlacement, AdVideoShowState::COMPLETED, true},
                          {kRewardedPlacement, AdVideoShowState::SKIPPED, false},
                          {kRewardedPlacement, AdVideoShowState::UNKNOWN, false},
                          {kInterstitialPlacement, AdVideoShowState::COMPLETED, false}};
    for (const Case& c : cases) {
        events.clear();
        bool latchedWhenClosed = false;
        // The flag is set again in each row because showing an ad uses it up, and
        // WatchRewardedVideo needs a ready ad to reach the secondary network.
        S().isAdReadyToShow_RewardedVideo = true;
        ads->WatchRewardedVideo(GIFT::free_gem);
        ASSERT_FALSE(secondary->shows.empty());
        // The popup manager is missing here, so Get empties the latch at once; what counts is that it ran.
        engine::Log::Clear();
        const size_t before = secondary->loads.size();
        S().OnAdShowStart(c.placement);
        S().OnAdShowComplete(c.placement, c.state);
        // The log line stands in for the latch. No frame is stepped before it is read, so the
        // grant must have happened inside OnAdShowComplete.
        latchedWhenClosed = engine::Log::Contains("no free-gold popup to show");
        EXPECT_EQ(latchedWhenClosed, c.grants) << c.placement << " " << engine::NameOf(c.state);
        // A skipped or unknown ending still posts both events. The pacing restarts on OnAdClosed,
        // so it does not depend on the reward.
        EXPECT_EQ(events, (std::vector<GAME_EVENTS>{GAME_EVENTS::OnAdOpened, GAME_EVENTS::OnAdClosed}));
        StepSeconds(0.4);
        EXPECT_EQ(secondary->loads.size(), before) << "a finished show reloads only after half a second";
        StepSeconds(0.2);
        EXPECT_GT(secondary->loads.size(), before) << "a finished show reloads after half a second";
    }
}

TEST_F(AdsSecondaryTest, AShowWhileTheClientHasNotStartedDoesNothingAndKeepsTheFlag) {
    secondary->initialized = false;
    S().isAdReadyToShow_Interstitial = true;
    S().ShowInterstitial();
    EXPECT_TRUE(secondary->shows.empty());
    // The flag must survive, or the loaded ad would be lost although it was never shown.
    EXPECT_TRUE(S().isAdReadyToShow_Interstitial);
}

}  // namespace
}  // namespace ads_test
