// The editor's "Reset all data" command (a new game that opens the story when the front end is there) and
// puzzle states that follow the current chapter record across a new game.
#include "flow_scene_loader_fixture.h"
#include "game/foundation/PuzzleIDData.h"

namespace {
using namespace flow_test;
using game::TheDataManager;

// Runs the reset command with and without the front end and checks what a new game keeps. With the
// scene loader fixture the command leads to the Intro scene, while with only a data manager and a
// scene loader it opens nothing. Gold survives both ways and solved puzzles are forgotten. The
// last test shows that a puzzle's state is looked up in the current chapter's record.
TEST_F(SceneLoaderTest, ResetAllDataCommandStartsANewGameAndOpensTheIntro) {
    TheDataManager* data = TheDataManager::GetInstance();
    data->iPLAYER_COIN(21);
    data->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.SetUnlock("Puzzle3", true);
    Step(2);

    data->InspecterReset();
    // The load has only begun when the command returns, so frames must pass before the scene is
    // checked.
    EXPECT_TRUE(loader->isLoadingScene);
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Intro");
    EXPECT_EQ(static_cast<int>(data->iPLAYER_COIN()), 21);
    EXPECT_TRUE(data->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.ListUnlockedPuzzleID.empty());
}

class NewGameWithoutFrontEnd : public foundation_test::FoundationTest {};

TEST_F(NewGameWithoutFrontEnd, ResetAllDataCommandOpensNoSceneWithoutAPopupManager) {
    TheDataManager* data = Launch();
    // A loader is present, so the missing popup manager is what keeps the scene from opening.
    auto* loader = engine::SceneManager::CreateGameObject("SceneLoader")->AddComponent<TheSceneManager>();
    Step();
    data->iPLAYER_COIN(30);

    data->InspecterReset();
    EXPECT_FALSE(loader->isLoadingScene);
    EXPECT_EQ(static_cast<int>(data->iPLAYER_COIN()), 30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_gem"), 30);
}

TEST_F(NewGameWithoutFrontEnd, PuzzleStateFollowsTheCurrentChapterAndIsEmptyAfterANewGame) {
    TheDataManager* data = Launch();
    game::PuzzleIDData puzzle;
    puzzle.strPUZZLE_ID("Puzzle7");
    puzzle.isUnlocked(true);
    EXPECT_TRUE(puzzle.isUnlocked());

    // The same puzzle object now answers from another record, so it keeps no solved state itself.
    data->CURRENT_CHAPTER(game::TheEnumManager::CHAPTER::chapter2);
    EXPECT_FALSE(puzzle.isUnlocked()) << "chapter 2 has not solved it";
    data->CURRENT_CHAPTER(game::TheEnumManager::CHAPTER::chapter1);
    EXPECT_TRUE(puzzle.isUnlocked());

    data->ResetAllData();
    EXPECT_FALSE(puzzle.isUnlocked()) << "a new game forgets solved puzzles";
}

}  // namespace
