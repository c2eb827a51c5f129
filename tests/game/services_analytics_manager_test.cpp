// Analytics manager: ready one second after it starts when the service is available, every event with its
// one parameter, events before that dropped, an unavailable service, and the remote configuration start.
#include <gtest/gtest.h>

#include "game/services/TheAnalyticsManager.h"
#include "services_fixture.h"

using game::TheAnalyticsManager;

namespace {

class AnalyticsManagerTest : public services_test::ServicesTest {
  protected:
    // The remote configuration is a separate component that the manager reaches through this
    // field, and the last test of the group leaves the field unset.
    TheAnalyticsManager* AddManager() {
        engine::GameObject* object = engine::SceneManager::CreateGameObject("AnalyticsManager");
        TheAnalyticsManager* manager = object->AddComponent<TheAnalyticsManager>();
        manager->ThisRemoteConfig = object->AddComponent<game::TheRemoteConfig>();
        return manager;
    }
    // Step() counts frames, and 60 of them make one second of game time.
    static constexpr int kOneSecond = 60;
};

TEST_F(AnalyticsManagerTest, EventsBeforeTheServiceIsReadyAreDroppedNotQueued) {
    TheAnalyticsManager* manager = AddManager();
    Step();
    manager->LogPuzzleSkip("puzzle_12");  // within the first second after launch
    // Together with the frame above this makes 56 frames, just short of the second. The 10 that
    // follow bring it to 66, so the check must happen between the two looks.
    Step(kOneSecond - 5);
    EXPECT_EQ(analytics->checks, 0) << "the check starts one second after the manager starts";
    EXPECT_FALSE(manager->isAnalyticsInitialized);
    Step(10);
    EXPECT_EQ(analytics->checks, 1);
    EXPECT_TRUE(manager->isAnalyticsInitialized);
    EXPECT_EQ(manager->app.name, "fake");
    // The service is ready by now, so an event that had been queued would have been sent. The
    // empty list shows that the early one was dropped for good.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(LinesWith("Analytics not ready, event not logged: puzzle_skip"), 1);
    EXPECT_EQ(remote->fetches.size(), 2u) << "the remote configuration was started";
}

TEST_F(AnalyticsManagerTest, EachOperationSendsItsEventWithOneTextParameter) {
    TheAnalyticsManager* manager = AddManager();
    Step(kOneSecond + 5);
    ASSERT_TRUE(manager->isAnalyticsInitialized);

    struct Case {
        // Each call is kept as a function and made inside the loop, after the recorded events are
        // cleared, so that a case sees its own event and no other.
        std::function<void()> send;
        const char* event;
        const char* parameter;
        const char* value;
    } cases[] = {
        {[&] { manager->LogPuzzleSkip("puzzle_12"); }, "puzzle_skip", "skip", "puzzle_12"},
        {[&] { manager->LogWatchHint("hint_gear"); }, "watch_hint", "hint", "hint_gear"},
        {[&] { manager->LogFinishGame(); }, "finish_game", "game_status", "finished"},
        {[&] { manager->LogWatchAd(TheAnalyticsManager::kAdNetworkSecondary); }, "watch_ad", "ad_network",
         "secondary_network"},
        {[&] { manager->LogChapterCompletion("chapter1"); }, "chapter_finish", "chapter_finish", "chapter1"},
        {[&] { manager->LogRoomUnlock("Room2"); }, "room_unlock", "room", "Room2"},
    };
    for (const Case& c : cases) {
        analytics->events.clear();
        c.send();
        ASSERT_EQ(analytics->events.size(), 1u) << c.event;
        EXPECT_EQ(analytics->events[0].name, c.event);
        ASSERT_EQ(analytics->events[0].parameters.size(), 1u);
        EXPECT_EQ(analytics->events[0].parameters[0].name, c.parameter);
        EXPECT_EQ(analytics->events[0].parameters[0].value, c.value);
        // The log is not cleared between cases. The count is still 1 because the event names
        // differ from one another.
        EXPECT_EQ(LinesWith(std::string("Analytics event logged: ") + c.event), 1);
    }
}

TEST_F(AnalyticsManagerTest, AClientFailureOfAnyKindIsLoggedAndNeverReachesTheCaller) {
    TheAnalyticsManager* manager = AddManager();
    Step(kOneSecond + 5);
    ASSERT_TRUE(manager->isAnalyticsInitialized);
    // The client is told to throw after the manager is ready, so the failure hits the sending of
    // an event and not the start-up.
    analytics->throwOnLog = 7;
    EXPECT_NO_THROW(manager->LogPuzzleSkip("puzzle_12"));
    EXPECT_EQ(LinesWith("Analytics event puzzle_skip failed"), 1);
}

TEST_F(AnalyticsManagerTest, AnUnavailableServiceStaysUnavailableAndStartsNoRemoteConfiguration) {
    // The status is set before the manager exists, because its check reads it a second after the
    // start.
    analytics->status = engine::DependencyStatus::UnavailableMissing;
    TheAnalyticsManager* manager = AddManager();
    // Five seconds leave room for several more checks, so a count of 1 really means that the
    // manager does not try again.
    Step(kOneSecond * 5);
    EXPECT_EQ(analytics->checks, 1) << "no retry";
    EXPECT_FALSE(manager->isAnalyticsInitialized);
    EXPECT_EQ(LinesWith("Could not resolve all analytics dependencies: UnavailableMissing"), 1);
    EXPECT_TRUE(remote->fetches.empty());
    manager->LogFinishGame();
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AnalyticsManagerTest, AManagerWithoutRemoteConfigurationStillSendsEvents) {
    // ThisRemoteConfig stays unset here, and becoming ready must cope with that without losing the
    // events.
    TheAnalyticsManager* manager =
        engine::SceneManager::CreateGameObject("Bare")->AddComponent<TheAnalyticsManager>();
    Step(kOneSecond + 5);
    ASSERT_TRUE(manager->isAnalyticsInitialized);
    manager->LogWatchHint("h1");
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_TRUE(remote->fetches.empty());
}

}  // namespace
