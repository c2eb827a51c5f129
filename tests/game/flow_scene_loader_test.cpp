// The scene loader: the activation gate and countdown, one load from request to idle, dropped and refused
// requests, a failed load, a request made right after a load, and the chapter table.
#include "flow_scene_loader_fixture.h"

namespace {
using namespace flow_test;

// Checks the loader at two levels: its gate and countdown as static functions fed from tables, and
// whole loads stepped frame by frame. A load goes from OpenScene through a curtain fade, a
// background build, the gate and the scene switch to a second fade, after which isLoadingScene
// clears. Scenes are built on a worker, so tests wait for the build before a step that depends on
// it; otherwise frame counts would vary with thread timing. FramesUntilIdle gives -1 on a timeout,
// which is why its result is compared with zero.
struct GateCase {
    float progress;
    float countTime;
    bool allowed;
};

TEST(SceneLoaderGate, AllowsActivationOnlyAtNinetyPercentWithTheCountdownBelowZero) {
    // The rows sit on both sides of each limit: a progress of 0.9 is enough, but a countdown of
    // exactly 0 is not.
    const GateCase cases[] = {
        {0.89f, 0.01f, false}, {0.89f, 0.f, false}, {0.89f, -0.01f, false},
        {0.9f, 0.01f, false},  {0.9f, 0.f, false},  {0.9f, -0.01f, true},
    };
    for (const GateCase& c : cases)
        EXPECT_EQ(TheSceneManager::MayActivate(c.progress, c.countTime), c.allowed)
            << "progress " << c.progress << ", countdown " << c.countTime;
}

struct CountdownCase {
    float step;
    int firstFrameBelowZero;
};

TEST(SceneLoaderCountdown, EndsBelowZeroAlsoWhenTheStepDividesTheMinimumExactly) {
    // The counts fit a minimum of one second: steps of 0.25 reach 0 on the fourth frame, which is
    // not yet below zero, so the fifth ends it.
    const CountdownCase cases[] = {{0.02f, 51}, {0.125f, 9}, {0.25f, 5}, {0.5f, 3}};
    for (const CountdownCase& c : cases) {
        float count = TheSceneManager::kMinimumSeconds;
        int frame = 0;
        // The cap of 1000 turns a countdown that never ends into a failed comparison instead of an
        // endless loop.
        while (count >= 0 && frame < 1000) {
            count = TheSceneManager::CountDown(count, c.step);
            ++frame;
        }
        EXPECT_EQ(frame, c.firstFrameBelowZero) << "step " << c.step;
        EXPECT_EQ(TheSceneManager::CountDown(count, c.step), count) << "it stops once below zero";
    }
}

TEST_F(SceneLoaderTest, OneLoadCoversTheSwitchAndEndsIdleWithTheCurtainGone) {
    // Starts at half speed so that the check for 1 proves OpenScene itself resets the time scale,
    // before any frame runs.
    engine::Time::timeScale(0.5f);
    loader->OpenScene(SCENE::Chapter1);
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(CurtainShown());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    EXPECT_TRUE(Listed().empty()) << "the curtain is never listed";
    EXPECT_TRUE(engine::Log::Contains("loading scene.. starting!"));

    Step(49);
    EXPECT_FALSE(loader->loadOperation()) << "the load waits for the curtain to be fully in";
    Step();
    ASSERT_TRUE(loader->loadOperation()) << "the curtain is in after 50 frames";
    EXPECT_FALSE(loader->loadOperation()->allowSceneActivation);
    EXPECT_GT(loader->fCountTime, 0.f);
    // Without this wait, progress could still be under 0.9 on the next frame and the gate would
    // stay shut.
    WaitUntilBuilt();
    Step();  // frame 51: the countdown has gone below zero
    EXPECT_LT(loader->fCountTime, 0.f);
    ASSERT_TRUE(loader->loadOperation());
    EXPECT_TRUE(loader->loadOperation()->allowSceneActivation);
    // The loader names the new scene as current once activation is allowed, one frame before the
    // active scene changes.
    EXPECT_EQ(loader->eCurrentScene, SCENE::Chapter1);
    EXPECT_EQ(ActiveScene(), "Test");

    Step();
    EXPECT_EQ(ActiveScene(), "Chapter1");
    EXPECT_EQ(TheSceneManager::GetInstance(), loader) << "the loader survives the switch it performs";
    EXPECT_TRUE(CurtainShown()) << "the curtain fades out over the new scene";
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI) << "the world stays stopped under the curtain";

    const int frames = FramesUntilIdle();
    EXPECT_GE(frames, 51) << "the normal fade-out";
    EXPECT_LE(frames, 54);
    EXPECT_FALSE(CurtainShown()) << "the flag clears only once the curtain is hidden";
    EXPECT_TRUE(engine::Log::Contains("loading scene.. done!"));
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SceneLoaderTest, ActivationIsFirstAllowedOnTheFiftyFirstFrameEvenForASceneBuiltAtOnce) {
    loader->OpenScene(SCENE::Intro);
    for (int frame = 1; frame <= 60; ++frame) {
        if (loader->loadOperation()) WaitUntilBuilt();
        Step();
        const bool allowed = loader->loadOperation() && loader->loadOperation()->allowSceneActivation;
        ASSERT_EQ(allowed, frame == 51) << "frame " << frame;
        // Stops at frame 51, because the comparison would expect a closed gate again on frame 52.
        if (allowed) break;
    }
}

TEST_F(SceneLoaderTest, TheSecondRequestOfAFrameAndRequestsDuringTheFadeOutAreDropped) {
    loader->OpenScene(SCENE::Chapter1);
    loader->OpenScene(SCENE::Intro);
    for (int frame = 0; frame < 400 && ActiveScene() != "Chapter1"; ++frame) {
        if (loader->loadOperation()) WaitUntilBuilt();
        Step();
    }
    ASSERT_EQ(ActiveScene(), "Chapter1");
    Step(20);
    loader->OpenScene(SCENE::Intro);  // the curtain is still fading out
    ASSERT_GT(FramesUntilIdle(), 0);
    // A request wrongly kept for later needs about 52 frames to switch scenes, so 120 frames are
    // enough to expose it.
    Step(120);
    EXPECT_EQ(ActiveScene(), "Chapter1");
    EXPECT_EQ(loader->eCurrentScene, SCENE::Chapter1);
    EXPECT_FALSE(CurtainShown());
}

TEST_F(SceneLoaderTest, ASceneTheBuildLacksIsRefusedBeforeAnythingChanges) {
    // These three are absent from kBuild, so OpenScene turns them down before any frame runs;
    // Outro is listed and fails only during its load.
    for (SCENE missing : {SCENE::Trailer, SCENE::Chapter2, SCENE::FinalMovie_Chapter3}) {
        engine::Log::Clear();
        loader->OpenScene(missing);
        EXPECT_FALSE(loader->isLoadingScene);
        EXPECT_FALSE(CurtainShown());
        EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
        EXPECT_TRUE(engine::Log::Contains(std::string("'") + TheSceneManager::NameOf(missing) +
                                          "' is not in the build"));
    }
    loader->OpenScene(SCENE::Intro);
    EXPECT_GT(FramesUntilIdle(), 0) << "later requests are still served";
    EXPECT_EQ(ActiveScene(), "Intro");
}

TEST_F(SceneLoaderTest, AFailedLoadLiftsTheCurtainKeepsTheSceneAndServesTheNextRequest) {
    // The open note is what a failed load has to leave alone, and it is why the state afterwards
    // is ShowingUI and not Running.
    manager->ShowPopup(POP_UP::note);
    loader->OpenScene(SCENE::Outro);
    ASSERT_TRUE(loader->isLoadingScene);
    EXPECT_GT(FramesUntilIdle(), 0) << "the failure must not leave the loader busy";
    EXPECT_EQ(ActiveScene(), "Test");
    // No request here asks for Menu, so this shows that the failed scene was not recorded as
    // current.
    EXPECT_EQ(loader->eCurrentScene, SCENE::Menu);
    EXPECT_FALSE(CurtainShown());
    EXPECT_TRUE(engine::Log::Contains("'Outro' did not load"));
    EXPECT_TRUE(note->gameObject()->activeInHierarchy()) << "the scene the player stays in keeps its popups";
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);

    loader->OpenScene(SCENE::Chapter1);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter1");
    EXPECT_FALSE(note->gameObject()->activeInHierarchy());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(SceneLoaderTest, ARequestMadeAsSoonAsTheLoaderIsIdleKeepsItsCurtain) {
    loader->OpenScene(SCENE::Chapter1);
    ASSERT_GT(FramesUntilIdle(), 0);
    // No frame runs between the loader going idle and this request, so a hide still scheduled by
    // the first load would hit the new curtain.
    loader->OpenScene(SCENE::Intro);
    ASSERT_TRUE(loader->isLoadingScene);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_TRUE(CurtainShown()) << "a hide left over from the last load took the curtain, frame "
                                    << frame;
    }
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Intro");
}

TEST_F(SceneLoaderTest, ARequestToACopyIsServedByTheRegisteredLoader) {
    engine::GameObject* holder = engine::SceneManager::CreateGameObject("Holder");
    auto* copy = holder->AddComponent<TheSceneManager>();  // destroyed at the end of the frame
    copy->OpenScene(SCENE::Intro);
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Intro");
}

// The scene name is compared only when opens is true, so a chapter without a row can leave it
// empty.
struct ChapterCase {
    CHAPTER chapter;
    bool opens;
    const char* scene;
};

TEST_F(SceneLoaderTest, AChapterOpensTheSceneOfItsFirstRowOrNothing) {
    // chapter1 has two rows and neither comes first in the list, so a lookup by position would
    // give LevelSelection and one that took the last match would give Intro.
    loader->LIST_CHAPTER_SCENE = {{CHAPTER::chapter2, SCENE::LevelSelection},
                                  {CHAPTER::chapter1, SCENE::Chapter1},
                                  {CHAPTER::chapter1, SCENE::Intro}};
    const ChapterCase cases[] = {
        {CHAPTER::chapter1, true, "Chapter1"},
        {CHAPTER::chapter2, true, "LevelSelection"},
        {CHAPTER::chapter3, false, ""},
    };
    for (const ChapterCase& c : cases) {
        const std::string before = ActiveScene();
        loader->OpenChapterGameplay(c.chapter);
        EXPECT_EQ(loader->isLoadingScene, c.opens) << static_cast<int>(c.chapter);
        if (!c.opens) continue;
        EXPECT_GT(FramesUntilIdle(), 0);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

}  // namespace
