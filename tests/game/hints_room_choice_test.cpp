// The room hint chooser: which hint a room offers next as items are found, hints are bought and puzzles
// solved.
#include "hints_fixture.h"

namespace hints_test {
namespace {

// These tests need no panel. They call the hint manager directly and read the id of the chosen
// hint through Current(), where "none" means that the room has nothing to offer.
class RoomChoice : public HintsTest {
  protected:
    void SetUp() override {
        HintsTest::SetUp();
        AddHintManager();
    }
};

TEST_F(RoomChoice, TwoMissingItemsAreOfferedInTurnAsTheirHintsAreShown) {
    FindingHint* gear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    FindingHint* key = Hint<FindingHint>("find_key", 1, Item("key"));
    Open(AddRoom("Hall", {gear, key}));

    std::vector<std::string> offered;
    for (int i = 0; i < 4; ++i) {
        offered.push_back(Current());
        // Showing a hint moves the choice on. A finding hint is not used up by this while its item
        // is missing, so after find_key the turn wraps back to find_gear.
        hintManager->ShowHint(nullptr);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"find_gear", "find_key", "find_gear", "find_key"}));
    EXPECT_TRUE(hintManager->IsReadyToShow());
}

TEST_F(RoomChoice, CollectingAnItemStartsTheFindingListAgainFromTheFirstMissingItem) {
    game::CollectionItemData* bulb = Item("bulb");
    FindingHint* gear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    FindingHint* key = Hint<FindingHint>("find_key", 1, Item("key"));
    FindingHint* findBulb = Hint<FindingHint>("find_bulb", 1, bulb);
    Open(AddRoom("Hall", {gear, key, findBulb}));

    // Moves the turn to the key, so that a restart from the gear can be told apart from a choice
    // that simply stayed put.
    hintManager->ShowHint(nullptr);
    ASSERT_EQ(Current(), "find_key");
    // The bulb belongs to neither the current hint nor the first one, yet collecting it still
    // sends the choice back to the start of the list.
    Post(ITEM::collect_new_item, bulb);
    EXPECT_EQ(Current(), "find_gear");
}

TEST_F(RoomChoice, AnItemCollectedWhileTheRoomWasInactiveIsNoLongerOfferedWhenTheRoomReturns) {
    game::CollectionItemData* gear = Item("gear");
    game::CollectionItemData* key = Item("key");
    TheRoomHint* room = Open(
        AddRoom("Hall", {Hint<FindingHint>("find_gear", 1, gear), Hint<FindingHint>("find_key", 1, key)}));
    hintManager->ShowHint(nullptr);
    ASSERT_EQ(Current(), "find_key");

    // The key is picked up in a puzzle room while the hall is switched off: the turn goes back to the gear.
    room->gameObject()->SetActive(false);
    Post(ITEM::collect_new_item, key);
    room->gameObject()->SetActive(true);
    EXPECT_EQ(Current(), "find_gear");

    room->gameObject()->SetActive(false);
    Post(ITEM::collect_new_item, gear);
    // Both items are now collected, so the choice made when the room comes back finds nothing and
    // the ready flag goes down with it.
    room->gameObject()->SetActive(true);
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(hintManager->IsReadyToShow());
}

TEST_F(RoomChoice, AUsingHintWaitsForItsItemAndEndsWhenBoughtOrWhenTheItemIsUsed) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "bought" : "item used");
        // Both endings run inside one test, so the fixture is taken down and rebuilt by hand for
        // each pass. Pointers from the previous scene are not valid afterwards, which is why the
        // item and hint are created again below.
        TearDown();
        SetUp();
        game::CollectionItemData* gear = Item("gear");
        UsingHint* useGear = Hint<UsingHint>("using_gear", 2, gear);
        Open(AddRoom("Workshop", {}, {useGear}));
        EXPECT_EQ(Current(), "none");
        EXPECT_FALSE(hintManager->IsReadyToShow());

        // The item arrives while the room is already open, and the choice follows without the room
        // being entered again.
        Post(ITEM::collect_new_item, gear);
        EXPECT_EQ(Current(), "using_gear");
        EXPECT_TRUE(hintManager->IsReadyToShow());

        if (bought)
            hintManager->ShowHint(nullptr);
        else
            Post(ITEM::use_item, gear);
        EXPECT_EQ(Current(), "none");
        EXPECT_FALSE(hintManager->IsReadyToShow());
    }
}

TEST_F(RoomChoice, UsingAnItemOtherThanTheCurrentHintsKeepsTheChoice) {
    game::CollectionItemData* gear = Item("gear");
    game::CollectionItemData* key = Item("key");
    Post(ITEM::collect_new_item, gear);
    Post(ITEM::collect_new_item, key);
    UsingHint* useGear = Hint<UsingHint>("using_gear", 2, gear);
    TheRoomHint* room = Open(AddRoom("Workshop", {}, {useGear}));
    ASSERT_EQ(Current(), "using_gear");
    // Emptying the list makes a new choice visible: if using the key caused one, Current() would
    // turn to "none".
    room->LIST_USING_HINT.clear();  // a new choice would now find nothing
    Post(ITEM::use_item, key);
    EXPECT_EQ(Current(), "using_gear");
}

TEST_F(RoomChoice, APuzzleHintIsNoLongerOfferedOnceItsPuzzleIsSolved) {
    game::PuzzleIDData* drawer = Puzzle("drawer");
    PuzzleHint* hint = Hint<PuzzleHint>("hint_drawer", 3);
    hint->_PuzzleData = drawer;
    TheRoomHint* room = Open(AddRoom("Study", {}, {}, {hint}));
    ASSERT_EQ(Current(), "hint_drawer");

    drawer->isUnlocked(true);
    // Switching the room off and on makes it choose again, which is when the solved puzzle is
    // noticed.
    room->gameObject()->SetActive(false);
    room->gameObject()->SetActive(true);
    EXPECT_EQ(Current(), "none");
}

TEST_F(RoomChoice, ARoomWithoutHintsReportsThatNoneIsAvailable) {
    Open(AddRoom("Empty", {}));
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(hintManager->IsReadyToShow());
    // At least one line is required, not exactly one, so the test does not depend on how many
    // times the room looks for a hint.
    EXPECT_GE(LinesWith("No hint available at this room"), 1);
    EXPECT_GE(LinesWith("Khong tim thay hint"), 1);
}

TEST_F(RoomChoice, TheFoundLineJoinsTheIdAndIsShownWithoutASpace) {
    game::CollectionItemData* gear = Item("gear");
    Post(ITEM::collect_new_item, gear);
    Open(AddRoom("Workshop", {}, {Hint<UsingHint>("using_gear", 2, gear)}));
    EXPECT_GE(LinesWith("using_gearis shown: false"), 1);
    EXPECT_GE(LinesWith("Co hint san sang!"), 1);
}

TEST_F(RoomChoice, HintsAlreadyGivenThroughProgressSeedTheHistoryButFindingHintsNever) {
    game::CollectionItemData* gear = Item("gear");
    Post(ITEM::collect_new_item, gear);
    // The gear is collected and used before the room opens, so the using hint has nothing left to
    // tell and goes into the history unbought.
    Post(ITEM::use_item, gear);
    UsingHint* useGear = Hint<UsingHint>("using_gear", 2, gear);
    // Points at the same gear as the using hint, so the count of 1 below shows that the kind of
    // hint decides, not the item.
    FindingHint* findGear = Hint<FindingHint>("find_gear", 1, gear);
    Open(AddRoom("Workshop", {findGear}, {useGear}));
    ASSERT_EQ(hintManager->iShownHintsCount(), 1);
    EXPECT_EQ(hintManager->GetShownHint(0), useGear);
}

}  // namespace
}  // namespace hints_test
