// The ad stand-ins: answers after their latency through the main-thread queue, fill and forced failures
// from the settings, the overlay of a shown ad, and rewards only for an ad watched to its end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/services/AdClient.h"
#include "engine/services/AdClientStandIn.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdSchedule.h"
#include "engine/services/AdVideoClientStandIn.h"

namespace {

using namespace engine;

class AdStandInTest : public ::testing::Test {
  protected:
    // Both resets keep one test's overrides and objects out of the next. The scene comes last
    // because Reset would otherwise run after it, and the overlay is looked up through
    // SceneManager.
    void SetUp() override {
        Engine::Reset();
        Settings::Reset();
        Log::SetEcho(false);
        SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Engine::kHeadlessStep);
    }
    // Counts a second as 60 frames and adds two, so Wait(0.5) runs 32 frames: 30 for the time
    // itself and a margin for rounding and for answers still in the queue.
    static void Wait(double seconds) { Step(static_cast<int>(seconds * 60) + 2); }

    // Looks the overlay up afresh on each call, so null means that the scene holds none. Don't
    // keep the pointer across steps that may close the ad.
    static AdOverlay* Overlay() {
        GameObject* root = SceneManager::Find("AdOverlay");
        return root ? root->GetComponent<AdOverlay>() : nullptr;
    }

    // A pending load and a failed one both have a null ad; answered tells them apart.
    struct Loaded {
        std::shared_ptr<AdFullScreenAd> ad;
        std::optional<AdError> error;
        bool answered = false;
    };
    // The callback keeps a reference to out, so out must stay at its address until the load has
    // answered.
    static AdClient::LoadDone Into(Loaded& out) {
        return [&out](std::shared_ptr<AdFullScreenAd> ad, std::optional<AdError> error) {
            out = {std::move(ad), std::move(error), true};
        };
    }

    // A rewarded ad loaded with `o` and shown; its notices and its reward are written to `notices`.
    struct ShownAd {
        std::shared_ptr<AdClientStandIn> client;
        Loaded got;
    };
    // Returns the client and the ad together so that both stay alive while the caller steps on.
    // The ad is null when the load failed, so callers assert on it first. The handlers refer to
    // notices, which must outlive the ad's show.
    static ShownAd ShowRewarded(const AdStandInOptions& o, std::vector<std::string>& notices) {
        ShownAd shown{std::make_shared<AdClientStandIn>(o), {}};
        shown.client->Load(AdFormat::Rewarded, "unit", {}, Into(shown.got));
        // Lets the load answer while its callback's target is still this local. The wait is fixed,
        // so options with a longer latency need a longer one here.
        Wait(0.5);
        if (!shown.got.ad) return shown;
        // The handlers go in before Show so that no notice can come too early to be recorded.
        shown.got.ad->OnAdFullScreenContentOpened = [&notices] { notices.push_back("opened"); };
        shown.got.ad->OnAdFullScreenContentClosed = [&notices] { notices.push_back("closed"); };
        shown.got.ad->Show([&notices] { notices.push_back("reward"); });
        return shown;
    }

    // The waits in the tests are matched to these times: Wait(0.5) covers the latency and Wait(1)
    // the whole show. Change them together.
    static AdStandInOptions Quick() {
        AdStandInOptions o;
        o.latency = 0.5;
        o.showSeconds = 1;
        return o;
    }
};

TEST_F(AdStandInTest, ALoadAnswersOnlyAfterItsLatencyAndNeverWithinTheCall) {
    auto client = std::make_shared<AdClientStandIn>(Quick());
    Loaded got;
    client->Load(AdFormat::Interstitial, "unit", {}, Into(got));
    EXPECT_FALSE(got.answered);
    // Twenty frames are a third of a second, still short of the 0.5 s latency.
    Step(20);
    EXPECT_FALSE(got.answered);
    Wait(0.5);
    ASSERT_TRUE(got.answered);
    ASSERT_TRUE(got.ad);
    EXPECT_TRUE(got.ad->CanShowAd());
}

TEST_F(AdStandInTest, FillSpreadsFilledLoadsEvenlyAndErrorsComeFromTheSettings) {
    struct Case {
        const char* what;
        double fill;
        std::string loadError;
        std::string unit;
        std::vector<bool> filled;
    };
    // Fill is a fixed pattern, not a random draw: at 0.5 the loads go unfilled, filled, unfilled,
    // filled. A forced error wins even over full fill.
    const std::vector<Case> cases = {
        {"full fill", 1.0, "", "unit", {true, true, true}},
        {"half fill", 0.5, "", "unit", {false, true, false, true}},
        {"no fill", 0.0, "", "unit", {false, false}},
        {"forced error", 1.0, "network down", "unit", {false, false}},
        {"empty unit id", 1.0, "", "", {false}},
    };
    for (const Case& c : cases) {
        AdStandInOptions o = Quick();
        o.fill = c.fill;
        o.loadError = c.loadError;
        auto client = std::make_shared<AdClientStandIn>(o);
        // Sized before the loads start, because each callback refers to its element and a growing
        // vector would move them.
        std::vector<Loaded> got(c.filled.size());
        for (size_t i = 0; i < got.size(); ++i) client->Load(AdFormat::Rewarded, c.unit, {}, Into(got[i]));
        Wait(0.5);
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_TRUE(got[i].answered) << c.what;
            EXPECT_EQ(static_cast<bool>(got[i].ad), c.filled[i]) << c.what << " load " << i;
            // With the check above this proves that a load yields either an ad or an error, not
            // both and not neither.
            EXPECT_EQ(got[i].error.has_value(), !c.filled[i]) << c.what << " load " << i;
        }
        if (!c.loadError.empty()) {
            EXPECT_EQ(got[0].error->message, c.loadError);
        }
    }
}

TEST_F(AdStandInTest, ARewardedAdWatchedToItsEndPaysBeforeItCloses) {
    std::vector<std::string> notices;
    ShownAd shown = ShowRewarded(Quick(), notices);
    ASSERT_TRUE(shown.got.ad);
    EXPECT_FALSE(shown.got.ad->CanShowAd());  // shown ads are never shown again
    ASSERT_TRUE(Overlay());
    // Notices are checked after a couple of frames, not straight after Show. Only the opening has
    // happened by now, as the ad runs for a second.
    Step(2);
    EXPECT_EQ(notices, std::vector<std::string>{"opened"});
    Wait(1);
    EXPECT_TRUE(Overlay()->elapsed());
    EXPECT_TRUE(Overlay()->Click("Close"));
    Step(2);
    // The order matters as much as the content: game code may act on closing, so the reward must
    // be in by then.
    EXPECT_EQ(notices, (std::vector<std::string>{"opened", "reward", "closed"}));
    EXPECT_FALSE(Overlay());
}

TEST_F(AdStandInTest, ARewardedAdThatRunsNoTimePaysAtOnceAfterItOpens) {
    AdStandInOptions o = Quick();
    o.showSeconds = 0;
    std::vector<std::string> notices;
    ShownAd shown = ShowRewarded(o, notices);
    ASSERT_TRUE(shown.got.ad);
    Step(2);
    // With no time to run, the reward doesn't wait for the close click, but it still follows the
    // opening.
    EXPECT_EQ(notices, (std::vector<std::string>{"opened", "reward"}));
    ASSERT_TRUE(Overlay());
    EXPECT_TRUE(Overlay()->Click("Close"));
    Step(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"opened", "reward", "closed"}));
}

TEST_F(AdStandInTest, ARewardedAdClosedEarlyPaysNothing) {
    auto client = std::make_shared<AdClientStandIn>(Quick());
    Loaded got;
    client->Load(AdFormat::Rewarded, "unit", {}, Into(got));
    Wait(0.5);
    bool rewarded = false, closed = false;
    got.ad->OnAdFullScreenContentClosed = [&] { closed = true; };
    got.ad->Show([&] { rewarded = true; });
    // Ten frames are about 0.17 s of the one-second show, so the click comes well before the
    // reward is due.
    Step(10);
    ASSERT_TRUE(Overlay());
    Overlay()->Click("Close");
    // Runs past the moment the full show would have ended, so a reward left on a timer would be
    // caught.
    Wait(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
}

TEST_F(AdStandInTest, ASecondShowOrAForcedShowErrorFailsToOpenWithoutAnOverlay) {
    AdStandInOptions o = Quick();
    auto client = std::make_shared<AdClientStandIn>(o);
    Loaded got;
    client->Load(AdFormat::Interstitial, "unit", {}, Into(got));
    // Set after the first client was built, so only the second one is meant to fail on showing.
    o.showError = "player broke";
    auto failing = std::make_shared<AdClientStandIn>(o);
    Loaded broken;
    failing->Load(AdFormat::Interstitial, "unit", {}, Into(broken));
    Wait(0.5);
    std::vector<std::string> failures;
    got.ad->OnAdFullScreenContentFailed = [&](const AdError& e) { failures.push_back(e.message); };
    broken.ad->OnAdFullScreenContentFailed = [&](const AdError& e) { failures.push_back(e.message); };
    got.ad->Show(nullptr);
    // The first show is closed before the retry, so the failure comes from the ad being used up
    // and the final overlay check can't see a leftover.
    Overlay()->Click("Close");
    Step(2);
    got.ad->Show(nullptr);
    broken.ad->Show(nullptr);
    Step(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"The ad has already been shown.", "player broke"}));
    EXPECT_FALSE(Overlay());
}

TEST_F(AdStandInTest, ADestroyedAdTakesItsOverlayAndItsNoticesWithIt) {
    auto client = std::make_shared<AdClientStandIn>(Quick());
    Loaded got;
    client->Load(AdFormat::Rewarded, "unit", {}, Into(got));
    Wait(0.5);
    bool any = false;
    got.ad->OnAdFullScreenContentOpened = [&] { any = true; };
    got.ad->Show([&] { any = true; });
    // Comes in the same frame as Show, so even the opened notice is still undelivered and must be
    // dropped along with the reward.
    got.ad->Destroy();
    Wait(2);
    EXPECT_FALSE(any);
    EXPECT_FALSE(Overlay());
}

TEST_F(AdStandInTest, TheStandInIsBuiltFromTheSettingsUntilATestInstallsItsOwn) {
    // Overrides come before the first use of Current in this test, so the client is built from
    // them.
    Settings::Override("ads.primary.fill", 0.0);
    Settings::Override("ads.primary.latency", 0.0);
    Loaded got;
    AdClient::Current().Load(AdFormat::Interstitial, "unit", {}, Into(got));
    // Even with zero latency the answer needs the engine to step.
    Step(2);
    ASSERT_TRUE(got.answered);
    EXPECT_FALSE(got.ad);
    EXPECT_EQ(got.error->message, "No fill.");
}

class VideoStandInTest : public AdStandInTest {
  protected:
    // Waits out the initialization, because a show before it fails with NOT_INITIALIZED.
    void Start(AdStandInOptions o) {
        client = std::make_shared<AdVideoClientStandIn>(o);
        client->Initialize("game", true, {});
        Wait(o.initLatency);
    }
    // The listener captures the fixture and drops the message text, so expectations compare only
    // placement and kind, as in "failure other ALREADY_SHOWING".
    AdVideoShowListener Recorder() {
        AdVideoShowListener l;
        l.OnAdShowStart = [this](const std::string& p) { events.push_back("start " + p); };
        l.OnAdShowFailure = [this](const std::string& p, AdVideoShowError e, const std::string&) {
            events.push_back("failure " + p + " " + NameOf(e));
        };
        l.OnAdShowComplete = [this](const std::string& p, AdVideoShowState s) {
            events.push_back("complete " + p + " " + NameOf(s));
        };
        return l;
    }
    void Load(const std::string& placement) {
        AdVideoLoadListener l;
        l.OnAdLoaded = [this](const std::string& p) { events.push_back("loaded " + p); };
        l.OnAdFailedToLoad = [this](const std::string& p, AdVideoLoadError e, const std::string&) {
            events.push_back("load failed " + p + " " + NameOf(e));
        };
        client->Load(placement, l);
    }
    std::shared_ptr<AdVideoClientStandIn> client;
    std::vector<std::string> events;
};

TEST_F(VideoStandInTest, AVideoWatchedToItsEndCompletesAndOneClosedEarlyIsSkipped) {
    Start(Quick());
    Load("video");
    Wait(0.5);
    client->Show("video", Recorder());
    Wait(1);
    Overlay()->Click("Close");
    Step(2);
    Load("video");
    Wait(0.5);
    client->Show("video", Recorder());
    // Five frames of a one-second video, so this close counts as a skip, while the first video ran
    // its full time.
    Step(5);
    Overlay()->Click("Close");
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded video", "start video", "complete video COMPLETED",
                                                "loaded video", "start video", "complete video SKIPPED"}));
}

TEST_F(VideoStandInTest, ShowsThatCannotRunReportTheirFailureKind) {
    AdVideoClientStandIn notStarted(Quick());
    std::vector<std::string> early;
    AdVideoShowListener l;
    l.OnAdShowFailure = [&](const std::string&, AdVideoShowError e, const std::string&) {
        early.push_back(NameOf(e));
    };
    notStarted.Show("video", l);
    Start(Quick());
    client->Show("never-loaded", Recorder());
    Load("video");
    Load("other");
    Wait(0.5);
    client->Show("video", Recorder());
    // This placement is loaded, so the failure can't be NOT_READY.
    client->Show("other", Recorder());  // the first is still on screen
    Step(2);
    EXPECT_EQ(early, std::vector<std::string>{"NOT_INITIALIZED"});
    EXPECT_EQ(events,
              (std::vector<std::string>{"failure never-loaded NOT_READY", "loaded video", "loaded other",
                                        "start video", "failure other ALREADY_SHOWING"}));
}

TEST_F(VideoStandInTest, LoadFailuresComeAsTheConfiguredKind) {
    AdStandInOptions o = Quick();
    // The video client reports this setting as an error kind, whereas the full-screen client
    // passes it on as the message.
    o.loadError = "TIMEOUT";
    Start(o);
    Load("video");
    Wait(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"load failed video TIMEOUT"});
}

}  // namespace
