// Required-item sets, item sockets and two-state objects (closets, also keyed and puzzle-tracking ones).
#include "engine/storage/PlayerPrefs.h"
#include "game/puzzles/Password.h"
#include "game/world/hotspots/ClosetWithPasswordTracking.h"
#include "game/world/hotspots/ItemPartManager.h"
#include "hotspots_fixture.h"

namespace {
using namespace hotspots_test;
using game::Closet;
using game::ThePartOfItemManager;
using Names = std::vector<std::string>;

// Gear and key are one-time items while the crank is reusable, so the choice of item decides
// whether giving it also takes it out of the bag.
class ItemSets : public HotspotTest {
  protected:
    void SetUp() override {
        HotspotTest::SetUp();
        gear = MakeItem("small_gear");
        key = MakeItem("brass_key");
        crank = MakeItem("crank", false);
        // The manager must know the items before a test collects one, and the 30 steps give its
        // delayed start-up fill time to run first.
        AddManager({gear, key, crank});
        AddScreen(3);
        Step(30);
        // The filter on use_item keeps pick-ups out of `posted`, so a test may collect freely and
        // still compare the list exactly.
        game::TheEventManager::OnCollectionItem.Subscribe([this](ITEM e, CollectionItemData* item) {
            if (e == ITEM::use_item) posted.push_back(item->strID());
        });
    }
    // Placed objects start switched off, so an active one later proves that the set turned it on.
    engine::GameObject* Placed(const std::string& name) {
        engine::GameObject* o = engine::SceneManager::CreateGameObject(name);
        o->SetActive(false);
        return o;
    }
    // Collects the item and chooses it in the bag, as a player would.
    void Choose(CollectionItemData* item) {
        CollectAndChoose(item);
        // ASSERT_EQ needs a function returning void, and on failure it leaves this helper but not
        // the calling test.
        ASSERT_EQ(TheCollectionItemManager::ChosenItem(), item);
    }

    CollectionItemData *gear = nullptr, *key = nullptr, *crank = nullptr;
    // Ids in the order the use notices arrive, with repeats kept, so one item given to two slots
    // shows up as two entries.
    Names posted;
};

TEST_F(ItemSets, AnItemStandingInTwoSlotsIsPostedTwiceAndShowsBothPlacedObjects) {
    ThePartOfItemManager set;
    // The crank fills slots 0 and 2 with the key between them, so the search must go on past the
    // first match. One call then posts twice and shows A and C, while B stays hidden because the
    // key was not given.
    set.ARRAY_COLLECTION_ITEM_DATA = {crank, key, crank};
    set.ARRAY_OBJ_PART_OF_ITEM = {Placed("A"), Placed("B"), Placed("C")};
    Collect(crank);
    set.AddCollectionData(crank);
    EXPECT_EQ(posted, (Names{"crank", "crank"}));
    EXPECT_TRUE(set.ARRAY_OBJ_PART_OF_ITEM[0]->activeSelf());
    EXPECT_FALSE(set.ARRAY_OBJ_PART_OF_ITEM[1]->activeSelf());
    EXPECT_TRUE(set.ARRAY_OBJ_PART_OF_ITEM[2]->activeSelf());
    // The record holds a used id once, although two notices were posted for it.
    EXPECT_EQ(Record().ListPlayerUsedItem, Names{"crank"});
    EXPECT_FALSE(set.isComplete());
}

TEST_F(ItemSets, AOneTimeItemInTwoSlotsLeavesTheBagOnTheFirstNoticeAndSoundsOnce) {
    ThePartOfItemManager set;
    // Both slots want the same one-time item. The first notice moves the gear from the bag to the
    // used list; the second finds nothing left to move and must not play the use clip again.
    set.ARRAY_COLLECTION_ITEM_DATA = {gear, gear};
    Collect(gear);
    Collect(key);
    // Cleared after both pick-ups, so their clips cannot be counted among the effects of the
    // giving.
    engine::AudioDevice::ClearRecording();
    set.AddCollectionData(gear);
    EXPECT_EQ(BagIds(), Names{"brass_key"});
    EXPECT_EQ(UsedIds(), Names{"small_gear"});
    EXPECT_EQ(Effects(), Names{"small_gear_use"});
    // One used entry satisfies both slots, since completion asks whether each item was used and
    // not how many times.
    EXPECT_TRUE(set.isComplete());
}

TEST_F(ItemSets, GivingWhileTheWorldIsStoppedDoesNothing) {
    ThePartOfItemManager set;
    set.ARRAY_COLLECTION_ITEM_DATA = {key};
    int finished = 0;
    set.OnFinished.Subscribe([&] { ++finished; });
    // The key fits the only slot, so the stopped world is what has to hold the call back, before
    // any notice or completion test.
    game::GameLoop::SetState(STATE::ShowingUI);
    set.AddCollectionData(key);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(ItemSets, ANonFittingItemOrNoItemOnlyLeadsToTheCompletionTest) {
    ThePartOfItemManager set;
    set.ARRAY_COLLECTION_ITEM_DATA = {key};
    int finished = 0;
    set.OnFinished.Subscribe([&] { ++finished; });
    // The gear fits no slot and the null call offers nothing. Both still run the completion test,
    // which fails here because the key is not in the record.
    set.AddCollectionData(gear);
    set.AddCollectionData(nullptr);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(finished, 0);
    // Writing the record directly posts no notice. The next null call raises OnFinished all the
    // same, which shows that completion is read from the record at call time and not counted from
    // items given through this set.
    Record().ListPlayerUsedItem = {"brass_key"};
    set.AddCollectionData(nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(ItemSets, PlacedObjectsFollowTheRecordAtStartAndShortContentIsSkipped) {
    ThePartOfItemManager set;
    set.ARRAY_COLLECTION_ITEM_DATA = {gear, key};
    set.ARRAY_OBJ_PART_OF_ITEM = {Placed("A")};  // shorter than the items: the second has no object
    // Both ids are recorded before Start, which has to show A from the record alone and pass over
    // slot 1, where the object list has already ended.
    Record().ListPlayerUsedItem = {"small_gear", "brass_key"};
    set.Start();
    EXPECT_TRUE(set.ARRAY_OBJ_PART_OF_ITEM[0]->activeSelf());
    EXPECT_TRUE(set.isComplete());
    set.AddCollectionData(key);  // slot 1 has no object to show
    // An item that is already in the record is posted again when it is given again.
    EXPECT_EQ(posted, Names{"brass_key"});
    // A set without items has nothing outstanding and so counts as complete from the start.
    ThePartOfItemManager none;
    EXPECT_TRUE(none.isComplete());
}

TEST_F(ItemSets, TheSocketTapThatCompletesItsSetRaisesFinishedOnceAndLaterTapsOnlyFinish) {
    // Counts calls of FinishCollection, the step a tap takes once the set is complete, apart from
    // the OnCollectFinished signal counted below.
    struct Socket : game::ItemPartManager {
        int finishes = 0;
        void FinishCollection() override { ++finishes; }
    };
    auto* socket = AddHotspot<Socket>("Socket");
    socket->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {gear, key};
    auto touch = audio_test::Effect("touch");
    // The socket gets a plain pointer, so `touch` has to own the clip until the last tap of the
    // test.
    socket->auTouching = touch.get();
    int finished = 0;
    socket->OnCollectFinished.Subscribe([&] { ++finished; });
    Activate(socket);
    Step();
    Choose(gear);
    Tap(socket);
    EXPECT_EQ(posted, Names{"small_gear"});
    EXPECT_EQ(finished, 0);
    Choose(key);
    // The gear was given by the first tap, so this one fills the last slot and raises the signal
    // within the same tap.
    Tap(socket);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(socket->isComplete());
    engine::AudioDevice::ClearRecording();
    Tap(socket);
    Tap(socket);
    EXPECT_EQ(finished, 1);
    // The count covers the whole test, so 2 also shows that the completing tap did not call
    // FinishCollection; just the two taps after it did.
    EXPECT_EQ(socket->finishes, 2);
    // Neither late tap adds a use clip, because nothing is given any more.
    EXPECT_EQ(Effects(), (Names{"touch", "touch"}));
}

TEST_F(ItemSets, TheItemGivenIsTheOneChosenInTheBag) {
    auto* socket = AddHotspot<game::ItemPartManager>("Socket");
    socket->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {key};
    Activate(socket);
    // Collecting puts the key in the bag without choosing it, so the first tap has nothing to give
    // although the fitting item is at hand.
    Collect(key);
    Step();
    Tap(socket);
    EXPECT_TRUE(posted.empty()) << "an item in the bag that is not chosen was given";
    Choose(key);
    Tap(socket);
    EXPECT_EQ(posted, Names{"brass_key"});
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr) << "the given item stayed chosen";
}

// Closets are driven directly here, without a bag manager or bag screen.
class Closets : public HotspotTest {
  protected:
    // A closet with an open and a closed look under `parent` (or a root of its own).
    Closet* AddCloset(const std::string& key = "", engine::GameObject* parent = nullptr, bool active = true) {
        engine::GameObject* object =
            parent ? Child(parent, "Closet") : engine::SceneManager::CreateGameObject("Closet");
        // The object stays off until the key and both looks are set. A keyed closet reads its
        // stored state when it becomes active, so activating it earlier would miss the key.
        object->SetActive(false);
        auto* closet = object->AddComponent<Closet>();
        closet->strID = key;
        closet->thisOpenStatus.objObjectStatus = Child(object, "Open");
        // The null entry makes each change of state pass over an empty reference in the list too.
        closet->thisOpenStatus.objShowing = {Child(object, "Light"), nullptr};
        closet->thisClosetatus.objObjectStatus = Child(object, "Closed");
        object->SetActive(active);
        return closet;
    }
    // Reads the object's own switch and ignores its parents, unlike isOpening, which also depends
    // on the room.
    static bool Shows(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Closets, OpenShowsExactlyOneLookAndCloseOpenToggles) {
    Closet* closet = AddCloset();
    closet->Open(true);
    EXPECT_TRUE(closet->isOpening());
    EXPECT_TRUE(Shows(closet->thisOpenStatus.objShowing[0]));
    EXPECT_FALSE(Shows(closet->thisClosetatus.objObjectStatus));
    // CloseOpen takes no target state: it flips the current one, from open to closed here.
    closet->CloseOpen();
    EXPECT_FALSE(closet->isOpening());
    EXPECT_FALSE(Shows(closet->thisOpenStatus.objShowing[0]));
    EXPECT_TRUE(Shows(closet->thisClosetatus.objObjectStatus));
}

TEST_F(Closets, AClosetInAnInactiveRoomReadsClosedUntilTheRoomShowsAgain) {
    engine::GameObject* room = engine::SceneManager::CreateGameObject("Room");
    Closet* closet = AddCloset("", room);
    room->SetActive(false);
    // The call is kept although the room is off. isOpening reads false as long as a parent is
    // inactive, then true as soon as the room returns, with no second Open and no step between.
    closet->Open(true);
    EXPECT_FALSE(closet->isOpening());
    room->SetActive(true);
    EXPECT_TRUE(closet->isOpening());
}

// With `store` false nothing is written and `stored` is ignored, so the closet meets a key that
// does not exist.
struct StoredCase {
    const char* name;
    bool store;
    int stored;
    bool open;
};
class KeyedCloset : public Closets, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(KeyedCloset, StartsInTheStoredState) {
    const StoredCase& c = GetParam();
    // Has to come before AddCloset, which activates the closet and with that reads the value; the
    // checks follow without a step.
    if (c.store) engine::PlayerPrefs::SetInt("hall_cabinet", c.stored);
    Closet* closet = AddCloset("hall_cabinet");
    EXPECT_EQ(closet->isOpening(), c.open);
    // The field must agree with the visible look, or the next toggle would start from the wrong
    // state.
    EXPECT_EQ(closet->_isOpening, c.open);
}

// Just the value 1 means open: 2 reads as closed, like a missing key. The case name becomes the
// test's suffix, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, KeyedCloset,
                         ::testing::Values(StoredCase{"nothingStored", false, 0, false},
                                           StoredCase{"storedOpen", true, 1, true},
                                           StoredCase{"storedOther", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Closets, APuzzleSolvedWhileItsRoomIsAwayShowsItsClosetOpenOnReturn) {
    engine::GameObject* room = engine::SceneManager::CreateGameObject("Room");
    Closet* closet = AddCloset("", room);
    // The puzzle is a root of its own and stays active when the room goes away, whereas the
    // tracking component sits on the room and is switched off with it.
    engine::GameObject* puzzleObject = engine::SceneManager::CreateGameObject("Puzzle");
    auto* puzzle = puzzleObject->AddComponent<game::Password>();
    auto* tracking = room->AddComponent<game::ClosetWithPasswordTracking>();
    tracking->thisPassword = puzzle;
    tracking->thisFinalCloset = closet;
    // The component was added to an active room before it had its references, so the state is
    // worked out by hand here. The puzzle is still locked and the closet must stay closed.
    tracking->UpdateClosetState();
    Step();
    EXPECT_FALSE(closet->isOpening());
    room->SetActive(false);
    puzzle->UNLOCKED(true);
    // Well beyond the delay measured in the next test, so the opening seen below has to come from
    // the room's return and not from a timer still running.
    Step(60);
    room->SetActive(true);
    EXPECT_TRUE(closet->isOpening());
}

TEST_F(Closets, TheTrackedPuzzlesUnlockOpensTheClosetHalfASecondLater) {
    Closet* closet = AddCloset();
    auto* puzzle = engine::SceneManager::CreateGameObject("Puzzle")->AddComponent<game::Password>();
    auto* other = engine::SceneManager::CreateGameObject("Other")->AddComponent<game::Password>();
    auto* tracking = closet->gameObject()->AddComponent<game::ClosetWithPasswordTracking>();
    tracking->thisPassword = puzzle;
    tracking->thisFinalCloset = closet;
    Step();
    // A different puzzle's unlock must be ignored. The 40 steps are longer than the 35 within
    // which the tracked puzzle opens the closet, so a mistaken reaction would show.
    other->UNLOCKED(true);
    Step(40);
    EXPECT_FALSE(closet->isOpening());
    puzzle->UNLOCKED(true);
    // The two checks bracket the delay: still closed after 20 steps, open after 20 + 15 = 35.
    Step(20);
    EXPECT_FALSE(closet->isOpening());
    Step(15);
    EXPECT_TRUE(closet->isOpening());
}

}  // namespace
