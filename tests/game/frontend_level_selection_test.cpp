// Chapter selection: lock marks and names set once at the start, which chapters open and which explain
// themselves with a note, the settings, free-gold and back buttons, and that none of it plays a sound.
#include <memory>
#include <string>

#include "flow_scene_loader_fixture.h"
#include "game/frontend/MainCode_LevelSelection.h"

namespace {
using namespace flow_test;
using game::MainCode_LevelSelection;
using NOTE = game::Note::NOTE;

// The names the scene source accepts. It lives outside the fixture because the lambda in SetUp
// captures nothing and is called after SetUp has returned.
const std::set<std::string> kScenes = {"Menu", "Chapter1", "Chapter2", "LevelSelection"};

// Builds a four-card chapter screen in code and presses its buttons against the real data manager,
// popups and scene loader. Records are changed with Finish, AddScreen then starts the screen, and
// Locks reads the marks it set. What a press did is seen in the note, the current chapter and the
// scene that ends up active. Records that should affect the locks must be changed before
// AddScreen, since the marks are set only at the start.
class LevelSelectionTest : public SceneLoaderTest {
  protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        engine::SceneManager::SetSource([](const std::string& name) { return kScenes.count(name) > 0; },
                                        &BuildScene);
        // Just the first two chapters have a scene to load, so no test here opens chapter 3 or 4.
        loader->LIST_CHAPTER_SCENE = {{CHAPTER::chapter1, SCENE::Chapter1},
                                      {CHAPTER::chapter2, SCENE::Chapter2}};
        setting = AddPopup(POP_UP::setting, "Setting");
    }

    static game::TheDataManager* data() { return game::TheDataManager::GetInstance(); }

    // The screen with one card per chapter, each named "Title N" by its content; it starts on the next
    // frame.
    MainCode_LevelSelection* AddScreen() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("LevelSelection");
        // Kept inactive while it is wired, so the screen does not wake before its cards and
        // buttons are in place.
        root->SetActive(false);
        screen = root->AddComponent<MainCode_LevelSelection>();
        for (int i = 0; i < 4; ++i) {
            MainCode_LevelSelection::ChapterUI ui;
            // Relies on the chapters being numbered from 0 without gaps: index 0 is chapter1,
            // index 3 is chapter4.
            ui.eChapter = static_cast<CHAPTER>(i);
            ui.buChapter = AddButton(*root, "Chapter" + std::to_string(i + 1));
            engine::GameObject* card = ui.buChapter->gameObject();
            ui.objLock = card->AddChild(std::make_unique<engine::GameObject>("Lock"));
            ui.txtChapterName =
                card->AddChild(std::make_unique<engine::GameObject>("Name"))->AddComponent<engine::Text>();
            ui.txtChapterName->text = "Title " + std::to_string(i + 1);
            screen->LIST_CHAPTER_UI.push_back(std::move(ui));
        }
        screen->buBack = AddButton(*root, "Back");
        screen->buSetting = AddButton(*root, "Settings");
        screen->buFreeGolds = AddButton(*root, "FreeGolds");
        root->SetActive(true);
        Step();
        engine::AudioDevice::ClearRecording();
        return screen;
    }

    // `chapter` counts from 0, so Card(1) is chapter 2. It needs AddScreen first and an index from
    // 0 to 3; there is no range check.
    MainCode_LevelSelection::ChapterUI& Card(int chapter) {
        return screen->LIST_CHAPTER_UI[static_cast<size_t>(chapter)];
    }
    void Press(int chapter) { Card(chapter).buChapter->onClick.Post(); }
    // One character per card, 'L' for locked: "--LL" means chapters 1 and 2 are open.
    std::string Locks() {
        std::string out;
        for (auto& ui : screen->LIST_CHAPTER_UI) out += ui.objLock->activeSelf() ? 'L' : '-';
        return out;
    }
    // Both halves are needed: the note's id alone does not tell whether the note is on screen.
    bool NoteShows(NOTE id) const { return manager->IsShowing(POP_UP::note) && note->eCurrentNote == id; }
    void Finish(CHAPTER chapter) { data()->GetChapterData(chapter)->IsFinished(true); }

    game::Popup* setting = nullptr;
    MainCode_LevelSelection* screen = nullptr;
};

TEST_F(LevelSelectionTest, WithNothingFinishedOnlyTheFirstChapterOpens) {
    AddScreen();
    EXPECT_EQ(Locks(), "-LLL");
    for (int chapter : {1, 2, 3}) {
        Press(chapter);
        EXPECT_TRUE(NoteShows(NOTE::chapter_lock)) << chapter;
        EXPECT_EQ(note->txtContent->text, game::Note::TextOf(NOTE::chapter_lock));
        EXPECT_FALSE(loader->isLoadingScene) << chapter;
        // Closed before the next press, so each round has to bring up the note by itself.
        manager->HideAllPopup();
    }
    Press(0);
    EXPECT_FALSE(manager->IsShowing(POP_UP::note));
    EXPECT_EQ(data()->CURRENT_CHAPTER(), CHAPTER::chapter1);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter1");
}

TEST_F(LevelSelectionTest, AFinishedChapterSaysSoAndTheNextOneOpens) {
    Finish(CHAPTER::chapter1);
    AddScreen();
    EXPECT_EQ(Locks(), "--LL");
    Press(0);
    EXPECT_TRUE(NoteShows(NOTE::chapter_finished));
    EXPECT_FALSE(loader->isLoadingScene);
    manager->HideAllPopup();
    Press(1);
    EXPECT_EQ(data()->CURRENT_CHAPTER(), CHAPTER::chapter2);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter2");
}

// A finished chapter never opens, even when it is also unlocked; a locked one that is somehow marked
// finished still says it is finished.
TEST_F(LevelSelectionTest, TheNoteNamesFinishedBeforeLocked) {
    Finish(CHAPTER::chapter1);
    Finish(CHAPTER::chapter3);  // chapter 3 is finished but locked, since chapter 2 is not
    AddScreen();
    // A chapter's lock depends on the one before it. Chapter 2 is open because 1 is finished, 3 is
    // locked because 2 is not, and 4 is open because 3 is marked finished.
    EXPECT_EQ(Locks(), "--L-");
    Press(2);
    EXPECT_TRUE(NoteShows(NOTE::chapter_finished));
    EXPECT_FALSE(loader->isLoadingScene);
}

TEST_F(LevelSelectionTest, LocksAndNamesAreSetOnceWhenTheScreenStarts) {
    data()->GetChapterData(CHAPTER::chapter2)->strChapterName = "The Moor";
    AddScreen();
    EXPECT_EQ(Card(0).txtChapterName->text, "Title 1") << "an unnamed record keeps the card's own title";
    EXPECT_EQ(Card(1).txtChapterName->text, "The Moor");
    Finish(CHAPTER::chapter1);
    Step(5);
    EXPECT_EQ(Locks(), "-LLL") << "not refreshed while the screen stays open";
    Press(1);  // the click reads the record as it is now
    // The card still shows its lock mark, but the press found chapter 1 finished and let chapter 2
    // open.
    EXPECT_EQ(data()->CURRENT_CHAPTER(), CHAPTER::chapter2);
}

TEST_F(LevelSelectionTest, ScreenButtonsOpenSettingsAndGoBackToTheMenu) {
    AddScreen();
    screen->buSetting->onClick.Post();
    EXPECT_TRUE(manager->IsShowing(POP_UP::setting));
    manager->HideAllPopup();
    screen->buBack->onClick.Post();
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelSelectionTest, FreeGoldOpensItsPopupOnlyWhenTheBuildHasOne) {
    AddScreen();
    screen->buFreeGolds->onClick.Post();
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running) << "no popup, so no ShowingUI with nothing shown";
    EXPECT_EQ(LinesWith("no free-gold popup"), 1);
    // Added while the screen is already open: the popup is looked up at each press, not once at
    // the start.
    AddPopup(POP_UP::free_golds, "FreeGolds");
    screen->buFreeGolds->onClick.Post();
    EXPECT_TRUE(manager->IsShowing(POP_UP::free_golds));
}

TEST_F(LevelSelectionTest, NoButtonPlaysASound) {
    Finish(CHAPTER::chapter1);
    AddScreen();
    // Covers both notes: chapter 1 is finished and chapter 3 is locked.
    for (int chapter : {0, 2}) Press(chapter);
    screen->buSetting->onClick.Post();
    screen->buFreeGolds->onClick.Post();
    Press(1);
    screen->buBack->onClick.Post();
    Step(3);
    // Only the click and the back sound are ruled out; other effects would pass.
    for (const std::string& fx : Effects()) EXPECT_NE(fx, Click()) << "a click was played";
    for (const std::string& fx : Effects()) EXPECT_NE(fx, Back()) << "a back sound was played";
}

TEST_F(LevelSelectionTest, AChapterWithoutARecordShowsLockedAndOpensNothing) {
    // The records are in chapter order, so dropping the last one leaves chapters 1 to 3 untouched.
    data()->ListPlayerChapterData.pop_back();  // chapter 4's record is gone
    AddScreen();
    EXPECT_EQ(Locks(), "-LLL");
    EXPECT_EQ(LinesWith("no record for chapter4"), 1);
    Press(3);
    EXPECT_FALSE(manager->IsShowing(POP_UP::note));
    EXPECT_FALSE(loader->isLoadingScene);
}

}  // namespace
