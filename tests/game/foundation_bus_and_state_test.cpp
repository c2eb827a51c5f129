// The event bus (order, snapshots, double subscriptions), the shared enum names and the game state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEnumManager.h"
#include "game/foundation/TheEventManager.h"

namespace {
using game::GameLoop;
using game::TheEventManager;
using GE = TheEventManager::GAME_EVENTS;

// Tests the event bus, the enum name tables and the game state, with the engine reset before and
// after each test because the bus and the state are reached through static members. Handlers
// record their calls in a vector that is compared as a whole, which checks order, number and the
// absence of extra calls at once. GameStateTest builds on BusTest: it adds a data manager to open
// the debug log and puts recording handlers on the state.
class BusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(BusTest, ListenersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> calls;
    TheEventManager::TriggerGameEvents(GE::OnSceneStarted);  // no listener: nothing happens
    auto a = [&](GE e) { calls.push_back("a" + std::to_string(static_cast<int>(e))); };
    // The token stands for this one subscription and not for the function, so removing it later
    // leaves the other subscription of the same function in place, after b.
    auto first = TheEventManager::OnGameEvents.Subscribe(a);
    TheEventManager::OnGameEvents.Subscribe([&](GE) { calls.push_back("b"); });
    TheEventManager::OnGameEvents.Subscribe(a);
    TheEventManager::TriggerGameEvents(GE::OnNewGame);
    // The digit is the event's number: OnNewGame is 9 here, and OnSceneStarted gives a0 below.
    EXPECT_EQ(calls, (std::vector<std::string>{"a9", "b", "a9"}));

    calls.clear();
    TheEventManager::OnGameEvents.Unsubscribe(first);
    TheEventManager::TriggerGameEvents(GE::OnSceneStarted);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a0"}));
}

TEST_F(BusTest, AListenerRemovedDuringAPostStillRunsInThatPost) {
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and given the real
    // token before the first post.
    engine::Event<GE>::Token second = 0;
    TheEventManager::OnGameEvents.Subscribe([&](GE) {
        calls.push_back("first");
        TheEventManager::OnGameEvents.Unsubscribe(second);
    });
    second = TheEventManager::OnGameEvents.Subscribe([&](GE) { calls.push_back("second"); });
    TheEventManager::TriggerGameEvents(GE::OnAdOpened);
    // On this post the first listener removes a token that is already gone, which must have no
    // effect.
    TheEventManager::TriggerGameEvents(GE::OnAdClosed);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(BusTest, EnumNamesMatchTheirNumbers) {
    // Saves store chapters by name and the bus carries numbers; a table out of step would corrupt both.
    struct Case {
        const engine::EnumInfo& info;
        std::vector<std::pair<std::string, int>> expected;
    };
    const Case cases[] = {
        {engine::EnumInfoOf<game::TheEnumManager::CHAPTER>(),
         {{"chapter1", 0}, {"chapter2", 1}, {"chapter3", 2}, {"chapter4", 3}}},
        {engine::EnumInfoOf<GE>(),
         {{"OnSceneStarted", 0}, {"OnPlayerGemChanged", 6}, {"OnNewGame", 9}, {"OnGameplayStarted", 10}}},
        {engine::EnumInfoOf<game::TheEnumManager::PLATFORM>(), {{"amazon", 1}, {"microsoft_store", 3}}},
        {engine::EnumInfoOf<GameLoop::STATE>(),
         {{"Pausing", 3}, {"Puzzle", 4}, {"Dialog", 5}, {"Cutscene", 6}}},
    };
    for (const Case& c : cases)
        for (const auto& [name, value] : c.expected) {
            // Starts at -1, a number no row expects, so a lookup that leaves it unset fails the
            // comparison too.
            int v = -1;
            EXPECT_TRUE(c.info.ValueOf(name, v)) << name;
            EXPECT_EQ(v, value) << name;
        }
    EXPECT_EQ(static_cast<int>(GE::OnGoldGranted), 8);
    EXPECT_EQ(static_cast<int>(GameLoop::STATE::Cutscene), 6);
}

class GameStateTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        engine::SceneManager::EmptyScene("Test");
        // The state's lines go through the debug log, which a data manager with its switch on opens.
        auto* m = engine::SceneManager::CreateGameObject("Data")->AddComponent<game::TheDataManager>();
        m->bShowDebugLog = true;
        // Runs before the handlers are set, so each test begins at Loading with nothing recorded.
        // No frame is stepped in these tests, so only their own SetState calls move the state.
        GameLoop::Reset();
        engine::Log::Clear();
        // Each of these three is a single slot filled by assignment, unlike the bus, so a test
        // that assigns one replaces the recorder.
        GameLoop::OnStateExit = [this](GameLoop::STATE s) {
            calls.push_back(std::string("exit ") + GameLoop::NameOf(s));
        };
        GameLoop::OnStateEnter = [this](GameLoop::STATE s) {
            calls.push_back(std::string("enter ") + GameLoop::NameOf(s));
        };
        GameLoop::OnGameStateChanged = [this] { calls.push_back("changed"); };
    }
    std::vector<std::string> calls;
};

TEST_F(GameStateTest, StartsLoadingAndIgnoresTheSameState) {
    EXPECT_EQ(GameLoop::Current(), GameLoop::STATE::Loading);
    EXPECT_EQ(GameLoop::Previous(), GameLoop::STATE::Loading);
    GameLoop::SetState(GameLoop::STATE::Loading);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(engine::Log::Contains("[GameLoop]"));
}

TEST_F(GameStateTest, AChangeLogsAndNotifiesExitEnterChanged) {
    // Leaves Loading first, so that the previous state checked below cannot be mistaken for the
    // starting one.
    GameLoop::SetState(GameLoop::STATE::ShowingUI);
    calls.clear();
    GameLoop::SetState(GameLoop::STATE::Running);
    EXPECT_EQ(GameLoop::Current(), GameLoop::STATE::Running);
    EXPECT_EQ(GameLoop::Previous(), GameLoop::STATE::ShowingUI);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit ShowingUI", "enter Running", "changed"}));
    EXPECT_TRUE(engine::Log::Contains("[GameLoop]ShowingUI-->Running"));

    calls.clear();
    GameLoop::SetState(GameLoop::STATE::Running);
    EXPECT_TRUE(calls.empty());
    // Had the repeated call been processed, Previous would now be Running.
    EXPECT_EQ(GameLoop::Previous(), GameLoop::STATE::ShowingUI);
}

TEST_F(GameStateTest, AThrowingNotificationLeavesTheStateChanged) {
    // The enter handler runs after the new state is stored. SetState lets the exception out and
    // does not roll back, so a caller that catches it must expect the new state.
    GameLoop::OnStateEnter = [](GameLoop::STATE) { throw std::runtime_error("listener"); };
    EXPECT_THROW(GameLoop::SetState(GameLoop::STATE::Cutscene), std::runtime_error);
    EXPECT_EQ(GameLoop::Current(), GameLoop::STATE::Cutscene);
}

}  // namespace
