// The main menu's buttons: what each one does, that each plays the click after acting (no button: nothing),
// continue and new game behind the curtain, the new-game confirmation, and missing managers skipped.
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "frontend_menu_fixture.h"

namespace {
using namespace frontend_test;
using flow_test::SCENE;
using CHAPTER = game::TheEnumManager::CHAPTER;

// One row of the button table. `button` looks the button up only when called, because each row
// gets a newly built menu; `acted` then reads the result from the fixture.
struct ButtonCase {
    const char* name;
    std::function<engine::Button*(MainCode_Menu&)> button;
    std::function<bool(MenuTest&)> acted;
};

TEST_F(MenuTest, EachButtonDoesItsOwnThingAndThenClicks) {
    const ButtonCase cases[] = {
        {"settings", [](MainCode_Menu& m) { return m.buSetting.get(); },
         [](MenuTest& t) { return t.Shown(POP_UP::setting); }},
        {"tutorial", [](MainCode_Menu& m) { return m.buTutorial.get(); },
         [](MenuTest& t) { return t.Shown(POP_UP::tutorial); }},
        {"tap to play", [](MainCode_Menu& m) { return m.buTabToplay.get(); },
         [](MenuTest& t) {
             // This button swaps itself for the starting panel, so both changes are checked.
             return t.menu->objStartingPopup->activeSelf() &&
                    !t.menu->buTabToplay->gameObject()->activeSelf();
         }},
        {"more games", [](MainCode_Menu& m) { return m.buMoreGames.get(); },
         [](MenuTest&) {
             // Only the latest address counts, as the list may hold more than one.
             const auto& urls = engine::Application::OpenedUrls();
             return !urls.empty() && urls.back() == "https://example.org/more-games";
         }},
        {"privacy form", [](MainCode_Menu& m) { return m.buCallPrivacyForm.get(); },
         [](MenuTest&) { return true; }},
        {"reset consent", [](MainCode_Menu& m) { return m.buResetConsent.get(); },
         [](MenuTest&) { return true; }},
    };
    for (const ButtonCase& c : cases) {
        AddMenu();
        // A popup left open by an earlier row would make a later check pass without the button
        // doing anything.
        manager->HideAllPopup();
        engine::AudioDevice::ClearRecording();
        menu->SetButton(c.button(*menu));
        EXPECT_TRUE(c.acted(*this)) << c.name;
        EXPECT_EQ(Clicks(), 1) << c.name;
        EXPECT_FALSE(loader->isLoadingScene) << c.name;
        // Removed at once, not at a later step, so the old menu is gone when the next row builds
        // its own.
        engine::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(MenuTest, NoButtonIsIgnoredSilentlyAndAStrangerOnlyClicks) {
    AddMenu();
    menu->SetButton(nullptr);
    EXPECT_EQ(Clicks(), 0);
    // A child of the menu that is not assigned to any of its button fields, so it matches no
    // action and gets just the click.
    engine::Button* stranger = AddButton(*menu->gameObject(), "Stranger");
    menu->SetButton(stranger);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(menu->objStartingPopup->activeSelf());
    EXPECT_FALSE(loader->isLoadingScene);
}

TEST_F(MenuTest, ATapOnAButtonReachesItsHandler) {
    AddMenu();
    // Goes through the listener the menu put on the button, where most tests here call SetButton
    // directly.
    menu->buTabToplay->onClick.Post();
    EXPECT_TRUE(menu->objStartingPopup->activeSelf());
    menu->buSetting->onClick.Post();
    EXPECT_TRUE(Shown(POP_UP::setting));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(MenuTest, ContinueOpensTheFirstChapterAndMakesItCurrent) {
    SetPlays(1);
    // Chapter 3 is made current first, so the switch to chapter 1 can be seen: continue does not
    // resume the stored chapter.
    data()->CURRENT_CHAPTER(CHAPTER::chapter3);
    AddMenu();
    menu->SetButton(menu->buContinue.get());
    EXPECT_EQ(data()->CURRENT_CHAPTER(), CHAPTER::chapter1);
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_EQ(Clicks(), 1);
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter1");
    EXPECT_EQ(loader->eCurrentScene, SCENE::Chapter1);
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    EXPECT_FALSE(manager->IsShowing());
}

TEST_F(MenuTest, NewGameOnAFirstPlayStartsOverAtOnceWithoutAsking) {
    data()->iPLAYER_COIN(21);
    AddMenu();
    // The log is emptied after the menu has started, so the reset line found below must come from
    // the press.
    engine::Log::Clear();
    menu->SetButton(menu->buNewGame.get());
    EXPECT_FALSE(Shown(POP_UP::note));
    EXPECT_TRUE(engine::Log::Contains("reset player data"));
    EXPECT_TRUE(loader->isLoadingScene);
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Intro");
    EXPECT_EQ(data()->iPLAYER_COIN(), 21) << "the gold survives a new game";
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(MenuTest, NewGameAfterAPlayAsksFirstAndTheConfirmationStartsOver) {
    SetPlays(4);
    AddMenu();
    menu->SetButton(menu->buNewGame.get());
    EXPECT_TRUE(Shown(POP_UP::note));
    EXPECT_EQ(note->eCurrentNote, game::Note::NOTE::new_game);
    EXPECT_EQ(note->txtContent->text, "All data will be delete!\nAre you sure?");
    EXPECT_FALSE(loader->isLoadingScene) << "only the note, until the player confirms";
    // The play count is still 4, so nothing has been reset while the question is open.
    EXPECT_EQ(data()->GAME_DATA()->iPlayingCountTime(), 4);

    // The note's OK button does the rest: it resets the data, which makes this a first play again,
    // and loads the intro.
    note->SetButton(note->buOK.get());
    EXPECT_TRUE(data()->GAME_DATA()->isFistTime());
    EXPECT_TRUE(loader->isLoadingScene);
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Intro");
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(MenuTest, MissingManagersSkipTheirStepsAndTheClickStillPlays) {
    // With one play behind it, new game takes the path that asks through a note, which needs the
    // popup manager removed below.
    SetPlays(1);
    AddMenu();
    // Without a game-info entry, more games has no address to open.
    data()->INFO_GAME_MANAGER._list.clear();
    // From here on `loader` and `manager` point to destroyed objects, so the checks read only
    // static state: the recorded clicks, the opened addresses and the active scene.
    engine::DestroyImmediate(loader->gameObject());
    engine::DestroyImmediate(manager->gameObject());
    for (engine::Button* button : {menu->buContinue.get(), menu->buNewGame.get(), menu->buSetting.get(),
                                   menu->buTutorial.get(), menu->buMoreGames.get()})
        menu->SetButton(button);
    EXPECT_EQ(Clicks(), 5);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(ActiveScene(), "Test");
}

}  // namespace
