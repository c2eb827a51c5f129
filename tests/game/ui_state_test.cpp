// The one rule that hands the game state back when a blocking screen closes: ShowingUI while a popup
// other than the loading curtain, or another blocking screen, still shows; Running otherwise.
#include "game/ui/UiState.h"
#include "ui_fixture.h"

namespace {
using namespace ui_test;
using game::UiState;

// Every test starts with a manager, a curtain, a note and one registered screen whose visibility
// is a plain flag, so the three inputs of the rule can be set one by one.
class GameStateRule : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        curtain = AddLoading();
        note = AddNote();
        screenOwner = engine::SceneManager::CreateGameObject("BagScreen");
        // The callback reads the flag through this each time it is asked, so a test opens or
        // closes the screen by setting screenShown, without registering it again.
        UiState::AddScreen(screenOwner, [this] { return screenShown; });
    }

    game::Loading* curtain = nullptr;
    game::Note* note = nullptr;
    engine::GameObject* screenOwner = nullptr;
    bool screenShown = false;
};

struct RuleCase {
    bool note;
    bool curtain;
    bool screen;
    STATE state;
};

TEST_F(GameStateRule, RefreshCountsPopupsAndScreensButNotTheCurtain) {
    const RuleCase cases[] = {
        {false, false, false, STATE::Running},  {false, true, false, STATE::Running},
        {true, false, false, STATE::ShowingUI}, {true, true, false, STATE::ShowingUI},
        {false, false, true, STATE::ShowingUI}, {false, true, true, STATE::ShowingUI},
        {true, false, true, STATE::ShowingUI},
    };
    for (const RuleCase& c : cases) {
        note->gameObject()->SetActive(c.note);
        curtain->gameObject()->SetActive(c.curtain);
        screenShown = c.screen;
        // Start from the opposite state, so that a Refresh that wrote nothing would fail the row
        // instead of passing on a value left over from the row before.
        game::GameLoop::SetState(c.state == STATE::Running ? STATE::ShowingUI : STATE::Running);
        UiState::Refresh();
        EXPECT_EQ(game::GameLoop::Current(), c.state) << c.note << c.curtain << c.screen;
    }
}

TEST_F(GameStateRule, HidingAPopupWhileAnotherScreenShowsKeepsTheWorldBlocked) {
    screenShown = true;
    manager->ShowPopup(POP_UP::note);
    manager->HidePopup(POP_UP::note, 0);
    Step();
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);

    // The same rule on the other hiding path. No frame is stepped here, so the state must already
    // be right when HideAllPopup returns.
    manager->ShowPopup(POP_UP::note);
    manager->HideAllPopup();
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);

    screenShown = false;  // the screen closes and hands the state back through the same rule
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(GameStateRule, AScreenStopsCountingWhenRemovedOrDestroyed) {
    screenShown = true;
    // The flag stays true, so Running can only mean that the entry is gone.
    UiState::RemoveScreen(screenOwner);
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);

    UiState::AddScreen(screenOwner, [] { return true; });
    // Were both entries kept, the first one's true would still give ShowingUI.
    UiState::AddScreen(screenOwner, [] { return false; });  // replaces the entry
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);

    UiState::AddScreen(screenOwner, [] { return true; });
    // The owner goes without a RemoveScreen call and its callback would still answer true, so an
    // entry must stop counting together with its owner.
    engine::DestroyImmediate(screenOwner);
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(GameStateRule, WithoutAPopupManagerOnlyTheScreensCount) {
    // Refresh has to work without a popup manager. Both outcomes are checked, since a Refresh that
    // gave up early could pass one of them by luck.
    engine::DestroyImmediate(manager->gameObject());
    screenShown = false;
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    screenShown = true;
    UiState::Refresh();
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
}

}  // namespace
