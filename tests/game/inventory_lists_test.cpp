// The bag and used-item lists: the start-up fill from the chapter record and the way they follow item
// notices.
#include "engine/input/InputDriver.h"
#include "inventory_fixture.h"

namespace {
using namespace inventory_test;
using Names = std::vector<std::string>;

// Drives the manager that holds the bag and used lists, which have two sources: a delayed fill
// from the chapter record and the item notices that arrive before or after it. Each test gets
// three fresh items, two for one use and a reusable crank, and either opens the manager with its
// fill done or steps frames by hand to look at the moment before. Destroying the manager and
// opening it again plays the part of a reload, with the record as the only carrier of state.
class Lists : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        gear = MakeItem("small_gear");
        key = MakeItem("brass_key");
        crank = MakeItem("crank", false);
    }
    // The manager, with its start-up fill done.
    void Open() {
        AddManager({gear, key, crank});
        // Thirty frames outlast the 0.3 s delay of the fill; a single frame does not.
        Step(30);
    }
    CollectionItemData *gear = nullptr, *key = nullptr, *crank = nullptr;
};

TEST_F(Lists, CollectingAppendsOnceAndPlaysThePickUpSoundOnce) {
    Open();
    Collect(key);
    Collect(gear);
    // The repeat neither moves brass_key behind small_gear nor plays its sound again.
    Collect(key);
    EXPECT_EQ(BagIds(), (Names{"brass_key", "small_gear"}));
    EXPECT_EQ(Effects(), (Names{"brass_key_collect", "small_gear_collect"}));
}

TEST_F(Lists, UsingAOneTimeItemTakesItOutOfTheBagWithItsUseSound) {
    Open();
    Collect(gear);
    // Drops the pick-up sound, so that the comparison below sees only what the use plays.
    engine::AudioDevice::ClearRecording();
    Use(gear);
    EXPECT_TRUE(BagIds().empty());
    EXPECT_EQ(UsedIds(), Names{"small_gear"});
    EXPECT_EQ(Effects(), Names{"small_gear_use"});
}

TEST_F(Lists, AReusableItemStaysInTheBagAlsoAfterAReload) {
    Open();
    Collect(crank);
    engine::AudioDevice::ClearRecording();
    Use(crank);
    Use(crank);
    EXPECT_EQ(BagIds(), Names{"crank"});
    EXPECT_EQ(UsedIds(), Names{"crank"});
    EXPECT_EQ(Effects(), Names{"crank_use"}) << "the use sound plays the first time only";

    engine::Destroy(bag->gameObject());
    Step();
    Open();
    EXPECT_EQ(BagIds(), Names{"crank"});
    EXPECT_EQ(UsedIds(), Names{"crank"});
}

// The gear is used without ever being in the bag, so the used list has it first and the collect
// must move it across.
TEST_F(Lists, CollectingAnItemAgainTakesItOffTheUsedList) {
    Open();
    Use(gear);
    Collect(gear);
    EXPECT_TRUE(UsedIds().empty());
    EXPECT_EQ(BagIds(), Names{"small_gear"});
}

TEST_F(Lists, TheFillFollowsTheRecordsOrderAndKeepsAPlaceForUnknownIds) {
    Record().ListPlayerCollectionItem = {"crank", "lost_item", "brass_key"};
    Record().ListPlayerUsedItem = {"small_gear"};
    AddManager({gear, key, crank});
    Step();
    EXPECT_TRUE(BagIds().empty()) << "filled before 0.3 s";
    Step(30);
    // The unknown id leaves an empty place, shown as "-", so brass_key keeps index 2 as in the
    // record.
    EXPECT_EQ(BagIds(), (Names{"crank", "-", "brass_key"}));
    EXPECT_EQ(UsedIds(), Names{"small_gear"});
    EXPECT_EQ(bag->thisThePlayerCollectionItem.Get("brass_key"), key);
    // Lookup by id is case-sensitive and gives null when nothing matches.
    EXPECT_EQ(bag->thisThePlayerCollectionItem.Get("Brass_key"), nullptr);
}

// The fill finds gear in the record although the notice has already put it in the bag, so it must
// not add it a second time.
TEST_F(Lists, AnItemCollectedBeforeTheFillStandsOnceInTheBag) {
    AddManager({gear, key, crank});
    Step();
    Collect(gear);  // the record saves it first, then the bag hears it
    Step(30);
    EXPECT_EQ(BagIds(), Names{"small_gear"});
}

TEST_F(Lists, ANewGameEmptiesBothLists) {
    Open();
    Collect(gear);
    Use(key);
    game::TheEventManager::TriggerGameEvents(game::TheEventManager::GAME_EVENTS::OnGameReseted);
    EXPECT_TRUE(BagIds().empty());
    EXPECT_TRUE(UsedIds().empty());
}

TEST_F(Lists, TheSpaceKeyLogsTheChosenItemOrThatNoneIsChosen) {
    Open();
    AddScreen();
    Step();
    CollectAndChoose(key);
    engine::InputDriver::PressSpace();
    Step();
    EXPECT_EQ(LinesWith("Choosing Collection item: brass_key"), 1);
    Step();
    // The text is only the common start of the message, so this counts every choice logged so far;
    // the frame without a new press added none.
    EXPECT_EQ(LinesWith("Choosing Collection item: "), 1) << "one line per key press";
    // Clicking the button of the chosen item clears the choice.
    Click(ui->buChoosingItem.get());
    engine::InputDriver::PressSpace();
    Step();
    EXPECT_EQ(LinesWith("Choosing Collection item: none"), 1);
}

TEST_F(Lists, TheListsOfAClosedSceneHearNoLaterNotices) {
    Open();
    engine::Destroy(bag->gameObject());
    Step();
    Collect(gear);  // would write into freed lists if still subscribed
    EXPECT_EQ(Record().ListPlayerCollectionItem, Names{"small_gear"});
    EXPECT_EQ(TheCollectionItemManager::GetInstance(), nullptr);
}

}  // namespace
