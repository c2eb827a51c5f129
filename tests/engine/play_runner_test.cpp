// The play-script runner: argument checks before the run, expectations, failures naming their line,
// object paths, waits, quitting, and commands added from outside.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/play/PlayRunner.h"
#include "engine/ui/Text.h"
#include "tests/engine/play_fixture.h"

using engine::PlayRunner;
using engine::SceneManager;

// Runs short scripts against a small scene and compares the text Run returns, which is empty when
// the script passed and otherwise starts with the script's name and, where one line is to blame,
// its number. The frames counter tells how far a run got and starts again at zero with each Run.
// SetUp makes the objects that the scripts name. Commands a test registers stay registered across
// an engine reset, so these tests take them out again themselves.
class PlayRunnerTest : public PlayScriptTest {
  protected:
    void SetUp() override {
        PlayScriptTest::SetUp();
        SceneManager::EmptyScene("Menu");
        auto* main = SceneManager::CreateGameObject("Main");
        auto* panel = SceneManager::CreateGameObject("Panel");
        panel->SetParent(main);
        auto* hidden = SceneManager::CreateGameObject("Hidden");
        hidden->SetParent(main);
        hidden->SetActive(false);
        // Two roots of one name, so that the path Twin cannot be resolved to a single object.
        SceneManager::CreateGameObject("Twin");
        SceneManager::CreateGameObject("Twin");
    }
};

TEST_F(PlayRunnerTest, PassingScriptStepsTheFramesItAsksFor) {
    EXPECT_EQ(Run("frames 3\nexpect-scene Menu\nexpect-active Main true\nexpect-active Main/Hidden "
                  "false\nframes 2"),
              "");
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(engine::Time::frameCount(), 5);
}

TEST_F(PlayRunnerTest, FirstFailedExpectationStopsTheRunAndNamesItsLine) {
    EXPECT_EQ(Run("frames 1\n# comment\n\nexpect-scene Nowhere\nframes 50"),
              "t.play:4: expected the scene 'Nowhere', the active scene is 'Menu'");
    EXPECT_EQ(frames, 1);
}

TEST_F(PlayRunnerTest, BadLinesAreRefusedBeforeAnyFrameRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\ntapp 1 2", "t.play:2: unknown command 'tapp'"},
        {"frames 1\nframes", "t.play:2: wrong number of arguments to 'frames'; usage: frames N"},
        {"expect-active Main", "t.play:1: wrong number of arguments to 'expect-active'"},
        {"dump A B", "t.play:1: wrong number of arguments to 'dump'"},
        {"", "t.play: the script has no commands"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(Run(text).rfind(error, 0), 0u) << text << " -> " << Run(text);
        // Two of the scripts begin with a good "frames 1", so a count of 0 shows that the whole
        // script is checked first.
        EXPECT_EQ(frames, 0) << text;
    }
}

TEST_F(PlayRunnerTest, BadArgumentValuesFailOnTheirLine) {
    // "2x" must not pass as 2, 99999999999 does not fit in 32 bits, and "inf", which common number
    // parsers accept, would be a wait without end.
    const std::pair<const char*, const char*> cases[] = {
        {"frames 0", "t.play:1: frames needs a whole number of at least 1, not '0'"},
        {"frames -3", "t.play:1: frames needs a whole number"},
        {"frames 2x", "t.play:1: frames needs a whole number"},
        {"frames 99999999999", "t.play:1: frames needs a whole number"},
        {"wait 0", "t.play:1: wait needs a positive number of seconds, not '0'"},
        {"wait abc", "t.play:1: wait needs a positive number"},
        {"wait inf", "t.play:1: wait needs a positive number"},
        {"expect-active Main yes", "t.play:1: expect-active needs true or false, not 'yes'"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(Run(text).rfind(error, 0), 0u) << text << " -> " << Run(text);
}

TEST_F(PlayRunnerTest, ObjectPathsMustNameExactlyOneObject) {
    // Main/Hidden is found although it is inactive; the search and the active check are separate.
    // The double slash leaves an empty name in the middle and is refused as a path, not reported
    // as a missing object.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-active Main/Nope true", "t.play:1: no object at 'Main/Nope'"},
        {"expect-active Twin true", "t.play:1: 'Twin' is ambiguous: 2 objects match"},
        {"expect-active Main//Panel true", "t.play:1: 'Main//Panel' is not an object path"},
        {"expect-active Main/Panel false", "t.play:1: expected 'Main/Panel' to be inactive, it is active"},
        {"expect-active Main/Hidden true", "t.play:1: expected 'Main/Hidden' to be active, it is inactive"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(Run(text).rfind(error, 0), 0u) << text << " -> " << Run(text);
}

TEST_F(PlayRunnerTest, PathsSearchEveryLoadedSceneAndSeeAnInactiveParent) {
    auto* keeper = SceneManager::CreateGameObject("Keeper");
    // Keeper moves out of the active scene here, so finding it by path means the lookup goes
    // through the other loaded scenes too.
    SceneManager::DontDestroyOnLoad(keeper);
    // Panel's own flag stays on; it is inactive only through Main, and the message has to say so,
    // or a reader would look at the wrong object.
    SceneManager::Find("Main")->SetActive(false);
    EXPECT_EQ(Run("expect-active Keeper true\nexpect-active Main/Panel false"), "");
    EXPECT_EQ(Run("expect-active Main/Panel true"),
              "t.play:1: expected 'Main/Panel' to be active, it is inactive (a parent is inactive)");
}

TEST_F(PlayRunnerTest, ExpectTextComparesTheWholeText) {
    SceneManager::Find("Main/Panel")->AddComponent<engine::Text>()->text = "Play \"now\"";
    // Two layers of escapes: C++ turns this into expect-text Main/Panel "Play \"now\"", and the
    // script parser then yields the text Play "now".
    EXPECT_EQ(Run("expect-text Main/Panel \"Play \\\"now\\\"\""), "");
    EXPECT_EQ(Run("expect-text Main/Panel Play"),
              "t.play:1: expected the text of 'Main/Panel' to be \"Play\", it is \"Play \"now\"\"");
    EXPECT_EQ(Run("expect-text Main \"\""), "t.play:1: 'Main' has no Text");
}

TEST_F(PlayRunnerTest, ExpectLogSeesOnlyLinesWrittenSinceTheScriptStarted) {
    engine::Log::Info("before the script");
    EXPECT_EQ(Run("expect-log \"before the script\""),
              "t.play:1: no log line since the script started contains \"before the script\"");
    // Logs the frame number late in each frame, so after two frames "frame 2" has been written
    // during the script.
    engine::Engine::AddHook(engine::Engine::Phase::LateUpdate, 0, "test.log",
                            [] { engine::Log::Info("frame " + std::to_string(engine::Time::frameCount())); });
    EXPECT_EQ(Run("frames 2\nexpect-log \"frame 2\""), "");
    engine::Engine::AddHook(engine::Engine::Phase::LateUpdate, 0, "test.log", [] {});
}

TEST_F(PlayRunnerTest, WaitRunsGameTimeAndAtLeastOneFrame) {
    EXPECT_EQ(Run("wait 1"), "");
    // A headless frame is 1/60 s, so one second takes 60. The 0.001 s below is shorter than a
    // frame and still steps one.
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(Run("wait 0.001"), "");
    EXPECT_EQ(frames, 1);
}

TEST_F(PlayRunnerTest, WaitInSlowMotionRunsTheGameTimeItAsksFor) {
    // Each frame now brings 1/60 x 0.05 = 1/1200 s of game time, hence 1200 frames. That is 20 s
    // of real time, so the 10 s limit tested below can only count time in which the game clock
    // does not move. The tolerance of 1 is for rounding in the sum.
    engine::Time::timeScale(0.05f);
    EXPECT_EQ(Run("wait 1"), "");
    EXPECT_NEAR(frames, 1200, 1);
}

TEST_F(PlayRunnerTest, WaitWithTimeStoppedFailsInsteadOfHanging) {
    engine::Time::timeScale(0);
    std::string error = Run("wait 1");
    EXPECT_EQ(error.rfind("t.play:1: wait 1: game time stood still for 10 s of real time after 0.0", 0), 0u)
        << error;
    // 10 s at 60 frames a second; without this limit the wait would never end.
    EXPECT_EQ(frames, 600);
}

TEST_F(PlayRunnerTest, LinesAfterTheGameQuitFailRatherThanPassUnrun) {
    PlayRunner::RegisterCommand("quit", 0, 0, "quit",
                                [](PlayRunner&, const engine::PlayCommand&, std::string&) {
                                    engine::Application::Quit();
                                    return true;
                                });
    EXPECT_EQ(Run("frames 1\nquit"), "");
    engine::Engine::Reset();
    EXPECT_EQ(Run("quit\nframes 10\nexpect-scene Menu"), "t.play:2: the game quit before this line");
    PlayRunner::UnregisterCommand("quit");
}

TEST_F(PlayRunnerTest, RegisteredCommandsRunWithTheirArgumentsAndOutliveReset) {
    std::vector<std::string> seen;
    PlayRunner::RegisterCommand("expect-gold", 1, 1, "expect-gold N",
                                [&](PlayRunner&, const engine::PlayCommand& c, std::string& error) {
                                    seen.push_back(c.args[0]);
                                    if (c.args[0] == "5") return true;
                                    error = "gold is 5, not " + c.args[0];
                                    return false;
                                });
    engine::Engine::Reset();
    SceneManager::EmptyScene("Menu");
    EXPECT_EQ(Run("expect-gold 5\nexpect-gold 7"), "t.play:2: gold is 5, not 7");
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "7"}));
    // The handler refers to the local seen, so it must be gone before this test returns.
    PlayRunner::UnregisterCommand("expect-gold");
    EXPECT_FALSE(PlayRunner::HasCommand("expect-gold"));
}

TEST_F(PlayRunnerTest, ACommandUnregisteredDuringTheRunFailsItsLineInsteadOfCrashing) {
    PlayRunner::RegisterCommand("probe", 0, 0, "probe",
                                [](PlayRunner&, const engine::PlayCommand&, std::string&) { return true; });
    PlayRunner::RegisterCommand("drop-probe", 0, 0, "drop-probe",
                                [](PlayRunner&, const engine::PlayCommand&, std::string&) {
                                    PlayRunner::UnregisterCommand("probe");
                                    return true;
                                });
    EXPECT_EQ(Run("probe\ndrop-probe\nprobe"), "t.play:3: unknown command 'probe'");
    PlayRunner::UnregisterCommand("drop-probe");
}

TEST_F(PlayRunnerTest, HandlerThatThrowsFailsItsLine) {
    // The body only throws, so without -> bool the lambda would return void and not fit the
    // handler type.
    PlayRunner::RegisterCommand("boom", [](PlayRunner&, const engine::PlayCommand&, std::string&) -> bool {
        throw std::runtime_error("bad state");
    });
    EXPECT_EQ(Run("boom"), "t.play:1: 'boom' threw: bad state");
    PlayRunner::UnregisterCommand("boom");
}

TEST_F(PlayRunnerTest, ScreenshotIsRefusedHeadless) {
    EXPECT_EQ(Run("screenshot shot.png"),
              "t.play:1: screenshot is not available in the headless backend; run the script in the window");
}

TEST_F(PlayRunnerTest, DumpOfAPathListsTheSubtreeWithFlags) {
    ASSERT_EQ(Run("dump Main"), "");
    std::string text = out.str();
    EXPECT_NE(text.find("--- dump Main (t.play:1, frame 0)"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMain  active"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Panel  active"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Hidden  inactive  "), std::string::npos) << text;
    EXPECT_EQ(Run("dump Nope"), "t.play:1: no object at 'Nope'");
}
