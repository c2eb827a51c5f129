// The player records: saving properties, the chapter record's item listener, puzzles, hints and unlocks.
#include <functional>
#include <string>
#include <vector>

#include "foundation_fixture.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/CollectionItemData.h"
#include "saved_lines.h"

namespace {
using namespace foundation_test;
using game::ChapterData;
using game::GameData;
using Chapter = game::TheEnumManager::CHAPTER;
using Item = game::TheEventManager::COLLECTION_ITEM_EVENTS;

// Changes the player records through their setters, events and helper objects, then checks the
// memory, the stored files and the log. The fixture launches a data manager whose records are
// fresh and not yet on disk, so a stored file proves that the test's own change was saved. A save
// that meets an idle queue is written inside the call, and a later one in the same burst waits for
// a frame, which is why some tests step before they count save lines.
class Records : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        manager = Launch();
        // Launch may log lines of its own. Clearing them makes the counts cover just what the test
        // does.
        engine::Log::Clear();
    }
    GameData& Game() { return *manager->GAME_DATA(); }
    ChapterData& Chapter1() { return *manager->GetChapterData(Chapter::chapter1); }
    game::TheDataManager* manager = nullptr;
};

// writeSame has to write what a fresh record already holds: 0, false, or 8 for the gold. If a
// default changes, its row must change with it, or the "same" write becomes a real one.
struct PropertyCase {
    const char* name;
    std::function<void(GameData&)> writeSame;
    std::function<void(GameData&)> writeNew;
    const char* element;  // what the file holds after the new value
};

class SavingProperty : public Records, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(SavingProperty, SameValueWritesNothingAndANewValueWritesOnce) {
    const PropertyCase& c = GetParam();
    c.writeSame(Game());
    // The record has no file yet, so any file here comes from the write of the same value.
    EXPECT_FALSE(Stored("gameData")) << "an unchanged value was written";
    EXPECT_EQ(LinesWith("saveQueue"), 0);

    c.writeNew(Game());
    // No frame is stepped in between: the queue is idle, so the setter itself does the write.
    auto text = Stored("gameData");
    ASSERT_TRUE(text) << "the new value was not written before the setter returned";
    EXPECT_NE(text->find(c.element), std::string::npos) << *text;
    EXPECT_EQ(saved_lines::SavedLines("gameData"), 1);
    // The save also takes the modified mark down again, so the record does not look unsaved.
    EXPECT_FALSE(Game().isModified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavingProperty,
    ::testing::Values(
        PropertyCase{"iPlayingCountTime", [](GameData& g) { g.iPlayingCountTime(0); },
                     [](GameData& g) { g.iPlayingCountTime(4); }, "<iPlayingCountTime>4</iPlayingCountTime>"},
        PropertyCase{"bSoundMuted", [](GameData& g) { g.bSoundMuted(false); },
                     [](GameData& g) { g.bSoundMuted(true); }, "<bSoundMuted>true</bSoundMuted>"},
        PropertyCase{"bMusicMuted", [](GameData& g) { g.bMusicMuted(false); },
                     [](GameData& g) { g.bMusicMuted(true); }, "<bMusicMuted>true</bMusicMuted>"},
        PropertyCase{"isVibration", [](GameData& g) { g.isVibration(false); },
                     [](GameData& g) { g.isVibration(true); }, "<isVibration>true</isVibration>"},
        PropertyCase{"isCurrentRoom", [](GameData& g) { g.isCurrentRoom(0); },
                     [](GameData& g) { g.isCurrentRoom(3); }, "<isCurrentRoom>3</isCurrentRoom>"},
        PropertyCase{"iCOIN", [](GameData& g) { g.iCOIN(8); }, [](GameData& g) { g.iCOIN(-2); },
                     "<iCOIN>-2</iCOIN>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Records, GoldThroughTheManagerNotifiesOnlyOnAChange) {
    int notices = 0;
    game::TheDataManager::OnPlayerCoinChanged.Subscribe([&] { ++notices; });
    // 8 is the starting balance, so this is no change: no notice and no file.
    manager->iPLAYER_COIN(8);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(Stored("gameData"));
    // 8 - 3 = 5 is a real change and gives one notice and one write.
    manager->iPLAYER_COIN(manager->iPLAYER_COIN() - 3);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(static_cast<int>(manager->iPLAYER_COIN()), 5);
    EXPECT_NE(Stored("gameData")->find("<iCOIN>5</iCOIN>"), std::string::npos);
}

TEST_F(Records, FinishingAChapterSavesItsFileAndLogsTheSaveLineAlways) {
    manager->bShowDebugLog = false;  // the chapter's save line does not depend on the switch
    // A fresh chapter is already unfinished, so this writes no file.
    Chapter1().IsFinished(false);
    EXPECT_FALSE(Stored("chapter1"));
    Chapter1().IsFinished(true);
    ASSERT_TRUE(Stored("chapter1"));
    EXPECT_NE(Stored("chapter1")->find("<IsFinished>true</IsFinished>"), std::string::npos);
    EXPECT_EQ(LinesWith("chapter1 data: saved!"), 1);
}

// One item event: the two id lists before it, the event and the item it carries, the lists after
// it, and whether chapter 1 gets a file.
struct ItemCase {
    const char* name;
    std::vector<std::string> collected, used;
    Item event;
    Chapter itemChapter;
    bool oneTime;
    std::vector<std::string> collectedAfter, usedAfter;
    bool saved;
};

class ChapterItemListener : public Records, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ChapterItemListener, KeepsTheListsAndSaves) {
    const ItemCase& c = GetParam();
    // Filling the lists directly saves nothing, so a file found later comes from the event.
    Chapter1().ListPlayerCollectionItem = c.collected;
    Chapter1().ListPlayerUsedItem = c.used;
    game::CollectionItemData item;
    item.strId = "key";
    item.eChapter = c.itemChapter;
    item.isOnlyOneTimeToUse = c.oneTime;
    game::TheEventManager::PostCollectionItemEvent(c.event, &item);
    EXPECT_EQ(Chapter1().ListPlayerCollectionItem, c.collectedAfter);
    EXPECT_EQ(Chapter1().ListPlayerUsedItem, c.usedAfter);
    // Chapter 1 has no file at the start, so its presence alone tells whether the listener saved.
    EXPECT_EQ(Stored("chapter1").has_value(), c.saved);
}

// Collecting puts the id in the collected list once and takes it out of the used list. Using puts
// it in the used list, and takes it out of the collected list only for a one-time item, so a
// reusable "key" ends in both lists. An item of another chapter or an unknown event value changes
// neither list and writes no file, while collecting an id again still saves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterItemListener,
    ::testing::Values(
        ItemCase{
            "CollectAddsTheId", {}, {}, Item::collect_new_item, Chapter::chapter1, true, {"key"}, {}, true},
        ItemCase{"OtherChaptersItemIsIgnored",
                 {},
                 {},
                 Item::collect_new_item,
                 Chapter::chapter2,
                 true,
                 {},
                 {},
                 false},
        ItemCase{"UsingAOneTimeItemMovesIt",
                 {"key"},
                 {},
                 Item::use_item,
                 Chapter::chapter1,
                 true,
                 {},
                 {"key"},
                 true},
        ItemCase{"UsingAReusableItemKeepsItCollected",
                 {"key"},
                 {},
                 Item::use_item,
                 Chapter::chapter1,
                 false,
                 {"key"},
                 {"key"},
                 true},
        ItemCase{"UsingANeverCollectedItemOnlyMarksItUsed",
                 {"other"},
                 {},
                 Item::use_item,
                 Chapter::chapter1,
                 true,
                 {"other"},
                 {"key"},
                 true},
        ItemCase{"CollectingAUsedItemMovesItBack",
                 {},
                 {"key"},
                 Item::collect_new_item,
                 Chapter::chapter1,
                 true,
                 {"key"},
                 {},
                 true},
        ItemCase{"CollectingTwiceKeepsOneIdAndStillSaves",
                 {"key"},
                 {},
                 Item::collect_new_item,
                 Chapter::chapter1,
                 true,
                 {"key"},
                 {},
                 true},
        ItemCase{"UnknownEventChangesNothing",
                 {},
                 {},
                 static_cast<Item>(7),
                 Chapter::chapter1,
                 true,
                 {},
                 {},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Records, ChapterRecordsHearItemEventsBeforeLaterListeners) {
    std::vector<std::string> seenByScene;
    // This listener subscribes after Launch, so the chapter record's listener comes first and
    // "lamp" is already in the list when this one reads it. Scene code may rely on that order.
    game::TheEventManager::OnCollectionItem.Subscribe(
        [&](Item, game::CollectionItemData*) { seenByScene = Chapter1().ListPlayerCollectionItem; });
    game::CollectionItemData item;
    item.strId = "lamp";
    game::TheEventManager::PostCollectionItemEvent(Item::collect_new_item, &item);
    EXPECT_EQ(seenByScene, (std::vector<std::string>{"lamp"}));
}

TEST_F(Records, UnlockingTwiceKeepsOneIdAndSavesBothTimes) {
    game::PuzzleIDData puzzle;
    puzzle.strPUZZLE_ID("Puzzle19");
    game::PuzzleIDData sameId;
    sameId.strPUZZLE_ID("Puzzle19");
    EXPECT_FALSE(puzzle.isUnlocked());
    puzzle.isUnlocked(true);
    puzzle.isUnlocked(true);
    // The first unlock is written at once and the second waits in the queue. Without these frames
    // the log would hold one save line, not two.
    Step(2);
    EXPECT_EQ(Chapter1().thisTheStatusOfPuzzles.ListUnlockedPuzzleID, (std::vector<std::string>{"Puzzle19"}));
    EXPECT_EQ(LinesWith("chapter1 data: saved!"), 2);
    EXPECT_TRUE(sameId.isUnlocked());  // one solved state per id
    // Locking through one object shows in the other, because both look up the same id in the
    // chapter record.
    sameId.isUnlocked(false);
    EXPECT_FALSE(puzzle.isUnlocked());
}

TEST_F(Records, AHintAlreadyShownSavesNothing) {
    Chapter1().thisTheShowedHint.Add("hint_gear");
    EXPECT_EQ(LinesWith("chapter1 data: saved!"), 1);
    // Lets the queue go idle, so that a second save, if there were one, would be written and
    // counted.
    Step(2);
    Chapter1().thisTheShowedHint.Add("hint_gear");
    Step(2);
    EXPECT_EQ(LinesWith("chapter1 data: saved!"), 1);
    EXPECT_TRUE(Chapter1().thisTheShowedHint.isShown("hint_gear"));
}

TEST_F(Records, PuzzleStateAnswersFalseWithoutARecord) {
    // With the list empty there is no current chapter record for the puzzle to look up.
    manager->ListPlayerChapterData.clear();
    game::PuzzleIDData puzzle;
    puzzle.strPUZZLE_ID("p");
    puzzle.isUnlocked(true);  // no record: nothing to change, nothing breaks
    EXPECT_FALSE(puzzle.isUnlocked());
}

TEST_F(Records, LaterChaptersUnlockWhenTheOneBeforeIsFinished) {
    // The first chapter has none before it and is open from the start.
    EXPECT_TRUE(Chapter1().isUnlocked());
    ChapterData& chapter2 = *manager->GetChapterData(Chapter::chapter2);
    EXPECT_FALSE(chapter2.isUnlocked());
    Chapter1().IsFinished(true);
    EXPECT_TRUE(chapter2.isUnlocked());
    // Finishing chapter 1 opens just the next one: chapter 3 waits for chapter 2.
    EXPECT_FALSE(manager->GetChapterData(Chapter::chapter3)->isUnlocked());
}

TEST_F(Records, RemoteValuesReplaceOnlyANegativeBalance) {
    struct Case {
        int before, after;
    };
    // Only a balance below zero takes the remote 5: -3 becomes 5, while 0 and 12 stay. Zero is a
    // balance a player can have, so it must not be refilled.
    for (Case c : {Case{-3, 5}, Case{0, 0}, Case{12, 12}}) {
        manager->iPLAYER_COIN(c.before);
        // The arguments checked below differ from one another, so a swapped pair would show: 90 is
        // the ad time, 6 the coins for a video, 40 the skip price and 5 the balance.
        Game().InitializeFromServer(false, 30, 90, 2, 6, 40, 5);
        EXPECT_EQ(static_cast<int>(manager->iPLAYER_COIN()), c.after) << c.before;
    }
    // Unlike the gold, these settings are taken over whatever the balance was.
    EXPECT_FALSE(Game().IS_ENABLE_ADS());
    EXPECT_FLOAT_EQ(Game().fGAMEPLAY_TIME_ADS_CONFIG(), 90);
    EXPECT_EQ(Game().iSKIP_PUZZLE_COIN_PRICE(), 40);
    EXPECT_EQ(Game().iFREE_COIN_FROM_VIDEO_ADS(), 6);
}

}  // namespace
