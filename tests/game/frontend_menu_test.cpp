// The main menu's start, its loading bar and the continue button's state on a first launch, after a play,
// on a later visit and after a new game.
#include <vector>

#include "engine/core/Application.h"
#include "frontend_menu_fixture.h"

namespace {
using namespace frontend_test;
using GAME_EVENTS = game::TheEventManager::GAME_EVENTS;

// The handler is subscribed before AddMenu, so an event posted while the menu is being added is
// caught too. Comparing the whole list also fails on a second or a different event.
TEST_F(MenuTest, StartAnnouncesTheSceneShowsTapToPlayAndStartsTheBar) {
    std::vector<GAME_EVENTS> events;
    game::TheEventManager::OnGameEvents.Subscribe([&events](GAME_EVENTS e) { events.push_back(e); });
    // Set to another value first, so that the 60 read below can only come from the menu's start.
    engine::Application::targetFrameRate(30);
    AddMenu();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(events, std::vector<GAME_EVENTS>{GAME_EVENTS::OnSceneStarted});
    EXPECT_TRUE(menu->buTabToplay->gameObject()->activeSelf());
    EXPECT_FALSE(menu->objStartingPopup->activeSelf());
    EXPECT_TRUE(menu->thisLoadingBar.objPopup->activeSelf());
    EXPECT_GT(menu->thisLoadingBar.imaLoadingBar->fillAmount, 0.f) << "the bar fills from the first frame";
}

// One run of the bar: the seconds it takes to fill and the seconds handed to each Update.
struct BarCase {
    float fTime;
    float delta;
};

TEST(MenuLoadingBar, HidesInTheFrameTheCountReachesItsTimeAndIsNeverSetAgain) {
    // Steps of 0.5 reach 3 exactly on the sixth frame and steps of 0.7 pass it on the fifth, at
    // 3.5. 1/60 and 0.02 have no exact float value, so there rounding decides the last frame.
    const BarCase cases[] = {{3.f, 0.5f}, {3.f, 1.f / 60}, {3.f, 0.7f}, {1.f, 0.02f}};
    for (const BarCase& c : cases) {
        engine::Engine::Reset();
        engine::GameObject* panel = engine::SceneManager::CreateGameObject("Bar");
        MainCode_Menu::LoadingBar bar;
        bar.fTime = c.fTime;
        bar.objPopup = panel;
        bar.imaLoadingBar = panel->AddComponent<engine::Image>();
        // Hidden first, so the assertion after Start proves that Start shows the panel.
        panel->SetActive(false);
        bar.Start();
        ASSERT_TRUE(panel->activeSelf());

        int expectedFrames = 0;  // the same single-precision sum, kept apart
        for (float sum = 0; sum < c.fTime; sum += c.delta) ++expectedFrames;
        int frames = 0;
        // The cap ends the loop for a bar that does not hide; the frame count then differs from
        // the expected one.
        while (panel->activeSelf() && frames < 10000) {
            bar.Update(c.delta);
            ++frames;
        }
        EXPECT_EQ(frames, expectedFrames) << c.fTime << " s at " << c.delta;
        // At least 1 rather than equal to it, because the last step can overshoot the time.
        EXPECT_GE(bar.imaLoadingBar->fillAmount, 1.f);
        // A marker value: an Update that still wrote the fill would replace it.
        bar.imaLoadingBar->fillAmount = 0.25f;
        bar.Update(c.delta);
        EXPECT_EQ(bar.imaLoadingBar->fillAmount, 0.25f) << "the full bar does nothing more";
        EXPECT_FALSE(panel->activeSelf());
    }
    engine::Engine::Reset();
}

TEST_F(MenuTest, TheBarOfARealMenuIsFullAndHiddenAfterThreeSeconds) {
    AddMenu();
    // One frame has already run in AddMenu, so 170 more make 171 of the 180 that three seconds
    // take at 60 frames a second. The 15 after that pass the end, at 186.
    Step(170);
    EXPECT_TRUE(menu->thisLoadingBar.objPopup->activeSelf());
    EXPECT_NEAR(menu->thisLoadingBar.imaLoadingBar->fillAmount, 171.f / 180, 0.01f);
    Step(15);
    EXPECT_FALSE(menu->thisLoadingBar.objPopup->activeSelf());
}

struct ContinueCase {
    int plays;
    bool interactable;
    float alpha;
};

TEST_F(MenuTest, ContinueIsUsableAndSolidOnlyOnceTheGameWasPlayed) {
    const ContinueCase cases[] = {{0, false, 0.1f}, {1, true, 1.f}, {7, true, 1.f}};
    for (const ContinueCase& c : cases) {
        SetPlays(c.plays);
        AddMenu();  // a visit: the records were loaded before the menu existed
        EXPECT_EQ(menu->buContinue->interactable, c.interactable) << c.plays << " plays";
        EXPECT_FLOAT_EQ(continueGroup->alpha, c.alpha) << c.plays << " plays";
        // The next case adds a menu of its own, so this one is removed at once.
        engine::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(MenuTest, ContinueFollowsTheRecordsWhenTheyAreLoadedAgain) {
    AddMenu();
    ASSERT_FALSE(menu->buContinue->interactable);
    SetPlays(2);
    // The menu is already on screen; this event makes it read the changed records.
    game::TheDataManager::OnPlayerDataLoaded.Post();
    EXPECT_TRUE(menu->buContinue->interactable);
    EXPECT_FLOAT_EQ(continueGroup->alpha, 1.f);

    // No event is posted by the test here, so the menu has to learn of the reset through
    // ResetAllData itself.
    data()->ResetAllData();  // a new game's fresh records
    EXPECT_FALSE(menu->buContinue->interactable);
    EXPECT_FLOAT_EQ(continueGroup->alpha, 0.1f);

    menu->gameObject()->SetActive(false);  // a disabled menu no longer listens
    // Three plays would make the button usable if the menu still listened, so a button that stays
    // off proves that it does not.
    SetPlays(3);
    game::TheDataManager::OnPlayerDataLoaded.Post();
    EXPECT_FALSE(menu->buContinue->interactable);
}

}  // namespace
