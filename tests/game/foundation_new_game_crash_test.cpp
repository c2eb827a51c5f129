// A new game stopped by a crash before each of its changes to the data folder: the next run finds the old
// game or the new one, and the gold either way.
#include "foundation_fixture.h"

namespace {
using namespace foundation_test;

struct CrashCase {
    const char* before;  // the crash point; "" runs to the end
    bool oldChapter;     // chapter 1 still solved (else a fresh chapter record)
    bool oldGameData;    // the old play count (else the fresh record, with the gold carried over)
    int closet;          // the old game's closet preference, -1 when cleared
    int playerGem;       // -1 when not set
};

class NewGameCrash : public FoundationTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(NewGameCrash, LeavesTheOldGameOrTheNewOneWithTheGoldKept) {
    const CrashCase& c = GetParam();
    game::TheDataManager* manager = Launch();
    manager->iPLAYER_COIN(37);
    manager->GAME_DATA()->iPlayingCountTime(3);
    manager->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.SetUnlock("p1", true);
    engine::PlayerPrefs::SetInt("closet", 1);
    Step(3);
    engine::SecureFileStore::Flush();

    engine::CrashPoint::ArmForTests(c.before);
    manager->ResetAllData();
    EXPECT_EQ(engine::CrashPoint::Crashed(), *c.before != '\0');
    DiskAfterCrash disk = Restart();

    ASSERT_TRUE(disk.game) << "gameData must never be missing";
    EXPECT_EQ(disk.game->iCOIN(), 37);
    EXPECT_EQ(disk.game->iPlayingCountTime(), c.oldGameData ? 3 : 0);
    EXPECT_EQ(disk.chapter1 && disk.chapter1->thisTheStatusOfPuzzles.GetUnlocked("p1"), c.oldChapter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("closet", -1), c.closet);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_gem", -1), c.playerGem);
    EXPECT_EQ(LinesWith("unreadable"), 0);
}

// The steps in order: chapter files deleted, gameData replaced (temp file, then rename), preferences
// cleared (temp, rename), the gold noted in them, and saved once more.
INSTANTIATE_TEST_SUITE_P(Steps, NewGameCrash,
                         ::testing::Values(CrashCase{"delete:chapter1", true, true, 1, -1},
                                           CrashCase{"write:gameData", false, true, 1, -1},
                                           CrashCase{"rename:gameData", false, true, 1, -1},
                                           CrashCase{"write:prefs.json", false, false, 1, -1},
                                           CrashCase{"rename:prefs.json", false, false, 1, -1},
                                           CrashCase{"write:prefs.json#2", false, false, -1, -1},
                                           CrashCase{"write:prefs.json#3", false, false, -1, 37},
                                           CrashCase{"", false, false, -1, 37}),
                         [](const auto& info) { return CrashPointName(info.param.before); });

}  // namespace
