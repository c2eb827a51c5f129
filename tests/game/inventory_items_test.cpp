// Item assets read their state from the chapter record; pick-ups collect and remove themselves; trackers
// follow use.
#include "engine/physics/BoxCollider2D.h"
#include "game/inventory/CollectionItem.h"
#include "game/inventory/CollectionItemObjTracking.h"
#include "hotspots_fixture.h"
#include "inventory_fixture.h"

namespace {
using namespace inventory_test;
using game::CollectionItem;
using game::CollectionItemObjTracking;

// Exercises how items, pick-ups and trackers share one piece of state, the chapter record. An item
// asset answers whether it is collected or used from the record's two id lists, and writing either
// flag saves the id and may send a notice on the event manager. A pick-up makes such a write when
// it is released over and then removes itself, while a tracker reads the used state at start and
// again on every notice. The fixtures build their objects inactive, fill them in and only then
// activate them, and tests step frames so that start-up and destruction take effect before
// anything is checked.
class Items : public InventoryTest {
  protected:
    // The object stays inactive until DATA is set, because a pick-up decides at creation whether
    // its item is already taken and must find the item by then. A null item is allowed and gives
    // the pick-up that only logs a complaint.
    CollectionItem* AddPickUp(CollectionItemData* item, const std::string& name = "Gear") {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider2D>();
        auto* pickUp = object->AddComponent<CollectionItem>();
        pickUp->DATA(item);
        object->SetActive(true);
        return pickUp;
    }
};

struct StateCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char* name;
    std::vector<std::string> collected, used;
    bool isCollected, isUsed;
};

class ItemState : public Items, public ::testing::WithParamInterface<StateCase> {};

// Used implies collected: with an empty collected list and small_gear on the used list, both flags
// are true. Ids match by exact case, so Small_Gear in the record says nothing about small_gear.
TEST_P(ItemState, ComesFromTheCurrentChapterRecord) {
    const StateCase& c = GetParam();
    CollectionItemData* gear = MakeItem("small_gear");
    Record().ListPlayerCollectionItem = c.collected;
    Record().ListPlayerUsedItem = c.used;
    EXPECT_EQ(gear->IS_COLLECTED(), c.isCollected);
    EXPECT_EQ(gear->IS_USED(), c.isUsed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemState,
                         ::testing::Values(StateCase{"nowhere", {}, {"crank"}, false, false},
                                           StateCase{"collected", {"small_gear"}, {}, true, false},
                                           StateCase{"usedOnly", {}, {"small_gear"}, true, true},
                                           StateCase{"otherCase", {"Small_Gear"}, {}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Items, PrefabIconFallsBackToTheBagIcon) {
    CollectionItemData* gear = MakeItem("small_gear");
    engine::Sprite bagIcon, sceneIcon;
    gear->_sprIcon = &bagIcon;
    // No scene sprite has been set yet, so the getter hands back the bag icon; once one is set, it
    // wins. The sprites are compared by address.
    EXPECT_EQ(gear->sprICON_PREFAB(), &bagIcon);
    gear->sprICON_PREFAB(&sceneIcon);
    EXPECT_EQ(gear->sprICON_PREFAB(), &sceneIcon);
}

// Traced: the collected write raises the count to 1 and the first use raises it to 2. From then on
// the item is used, so neither writing collected nor writing used again sends anything.
TEST_F(Items, WritingCollectedAnnouncesTheItemOnlyWhileItIsNotUsed) {
    CollectionItemData* gear = MakeItem("small_gear");
    int notices = 0;
    game::TheEventManager::OnCollectionItem.Subscribe([&](ITEM, CollectionItemData*) { ++notices; });
    gear->IS_COLLECTED(false);  // the value is ignored
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Record().ListPlayerCollectionItem, std::vector<std::string>{"small_gear"});
    gear->IS_USED(true);
    EXPECT_EQ(notices, 2);
    gear->IS_COLLECTED(true);
    gear->IS_USED(true);
    EXPECT_EQ(notices, 2) << "a used item was announced again";
}

TEST_F(Items, ReleaseOverAPickUpCollectsItSavesItAndRemovesThePickUp) {
    CollectionItemData* gear = MakeItem("small_gear");
    AddManager({gear});
    // A Ref turns false once its object is destroyed, which is what the test asks afterwards. A
    // raw pointer would be left dangling by the removal.
    engine::Ref<CollectionItem> pickUp = AddPickUp(gear);
    Step();
    pickUp->OnMouseUpAsButton();
    // Gives the removal a frame to take effect before the Ref is tested.
    Step();
    EXPECT_FALSE(pickUp) << "the pick-up stayed in the room";
    EXPECT_EQ(Record().ListPlayerCollectionItem, std::vector<std::string>{"small_gear"});
    EXPECT_TRUE(Stored("chapter1")) << "the chapter record was not written";
    EXPECT_EQ(BagIds(), std::vector<std::string>{"small_gear"});
    EXPECT_EQ(LinesWith("collect item ................."), 1);
}

// Pick-ups driven through the real pointer: unlike hot-spots they have no distance rule.
struct PickUpTapCase {
    const char* name;
    // How far to the right of the press the release lands, in screen pixels. The 20-pixel case
    // still ends over the pick-up and so collects.
    float dragPixels;
    STATE state;
    bool collected;
};
class PickUpTap : public hotspots_test::HotspotTest, public ::testing::WithParamInterface<PickUpTapCase> {};

TEST_P(PickUpTap, CollectsOnAReleaseOverItWhileTheWorldRuns) {
    const PickUpTapCase& c = GetParam();
    CollectionItemData* gear = MakeItem("small_gear");
    AddManager({gear});
    auto* pickUp = AddHotspot<CollectionItem>("Gear");
    // As in AddPickUp, the item is set before the activation.
    pickUp->DATA(gear);
    Activate(pickUp);
    // Taken before the tap, since a successful tap destroys the pick-up and leaves the raw pointer
    // unusable.
    engine::Ref<CollectionItem> ref = pickUp;
    Step();
    // The state changes only after a frame has run, so the pick-up is already started when the
    // world stops, and the state alone decides the outcome.
    game::GameLoop::SetState(c.state);
    engine::Vector2 at = ScreenOf(pickUp);
    Tap(at, {at.x + c.dragPixels, at.y});
    Step();
    EXPECT_EQ(!ref, c.collected);
    EXPECT_EQ(BagIds(), c.collected ? std::vector<std::string>{"small_gear"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, PickUpTap,
                         ::testing::Values(PickUpTapCase{"tap", 0, STATE::Running, true},
                                           PickUpTapCase{"dragWithinIt", 20, STATE::Running, true},
                                           PickUpTapCase{"worldStopped", 0, STATE::ShowingUI, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls the handler directly, past the pointer path, so the check of the game state must sit in
// the pick-up itself.
TEST_F(Items, ReleaseWhileTheWorldIsStoppedDoesNothing) {
    CollectionItemData* gear = MakeItem("small_gear");
    engine::Ref<CollectionItem> pickUp = AddPickUp(gear);
    Step();
    game::GameLoop::SetState(STATE::ShowingUI);
    pickUp->OnMouseUpAsButton();
    Step();
    EXPECT_TRUE(pickUp);
    EXPECT_TRUE(Record().ListPlayerCollectionItem.empty());
}

TEST_F(Items, APickUpWithoutItemDataStaysAndSaysSo) {
    engine::Ref<CollectionItem> pickUp = AddPickUp(nullptr, "Broken");
    Step();
    pickUp->OnMouseUpAsButton();
    Step();
    EXPECT_TRUE(pickUp);
    // The object's own name opens the message, which lets one find the faulty object in a scene.
    EXPECT_EQ(LinesWith("Broken has no item data"), 1);
}

TEST_F(Items, APickUpOfAnItemAlreadyTakenOrUsedRemovesItselfAtCreation) {
    CollectionItemData* gear = MakeItem("small_gear");
    CollectionItemData* key = MakeItem("brass_key");
    CollectionItemData* gem = MakeItem("red_gem");
    // The record is filled before the pick-ups are made, because each one consults it as it is
    // created. Being on either list is enough for removal; only red_gem is on neither.
    Record().ListPlayerCollectionItem = {"brass_key"};
    Record().ListPlayerUsedItem = {"small_gear"};  // given before the reload: no longer among the collected
    engine::Ref<CollectionItem> usedPickUp = AddPickUp(gear);
    engine::Ref<CollectionItem> takenPickUp = AddPickUp(key);
    engine::Ref<CollectionItem> freshPickUp = AddPickUp(gem);
    Step();
    EXPECT_FALSE(usedPickUp);
    EXPECT_FALSE(takenPickUp);
    EXPECT_TRUE(freshPickUp);
}

// The bag follows the notice, whatever chapter the item is from, while the record accepts only its
// own chapter's items. The refused write is logged once.
TEST_F(Items, AnItemOfAnotherChapterEntersTheBagButNotTheRecord) {
    CollectionItemData* stray = MakeItem("stray", true, Chapter::chapter2);
    AddManager({stray});
    Step();
    // The returned pointer is used for this one call and not kept, since collecting removes the
    // pick-up.
    AddPickUp(stray)->OnMouseUpAsButton();
    EXPECT_EQ(BagIds(), std::vector<std::string>{"stray"});
    EXPECT_TRUE(Record().ListPlayerCollectionItem.empty());
    EXPECT_EQ(LinesWith("stray belongs to another chapter"), 1);
}

class Tracker : public Items {
  protected:
    // Object i belongs to item i, so the two arrays are paired by position. Passing fewer objects
    // than items builds the uneven case on purpose. Both arrays and the flag are set while the
    // root is inactive, so the tracker starts with complete data.
    CollectionItemObjTracking* AddTracker(std::vector<CollectionItemData*> tracked, int objects,
                                          bool activeWhenUsed) {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Tracker");
        root->SetActive(false);
        auto* tracker = root->AddComponent<CollectionItemObjTracking>();
        // True shows an object once its item is used; false reverses that and hides it on use.
        tracker->isObjActiveResuft = activeWhenUsed;
        tracker->arrItemCollectionData = std::move(tracked);
        for (int i = 0; i < objects; ++i)
            tracker->arrGameobject.push_back(Child(root, "Obj" + std::to_string(i)));
        root->SetActive(true);
        return tracker;
    }
    // Reads the object's own active flag, whatever the state of its parents.
    static bool Shown(CollectionItemObjTracking* t, size_t i) { return t->arrGameobject[i]->activeSelf(); }
};

TEST_F(Tracker, ShowsUsedItemsFromStartAndFollowsEveryNotice) {
    CollectionItemData* gear = MakeItem("small_gear");
    CollectionItemData* key = MakeItem("brass_key");
    Record().ListPlayerUsedItem = {"brass_key"};
    CollectionItemObjTracking* tracker = AddTracker({gear, key}, 2, true);
    Step();
    EXPECT_FALSE(Shown(tracker, 0));
    EXPECT_TRUE(Shown(tracker, 1));
    // Collecting also sends a notice, but the object must stay hidden because only the used state
    // counts.
    Collect(gear);
    EXPECT_FALSE(Shown(tracker, 0));
    Use(gear);
    EXPECT_TRUE(Shown(tracker, 0));
}

TEST_F(Tracker, ReversedShowsWhileUnusedAndHidesInTheNoticeThatUsesTheItem) {
    CollectionItemData* bulb = MakeItem("amber_bulb");
    CollectionItemObjTracking* tracker = AddTracker({bulb}, 1, false);
    // The tracker is created and stepped before the listener below subscribes, which puts it ahead
    // in the order of notices.
    Step();
    EXPECT_TRUE(Shown(tracker, 0));
    bool shownWhenBagHeard = false;
    // A listener after the tracker sees the tracker already updated.
    game::TheEventManager::OnCollectionItem.Subscribe(
        [&](ITEM, CollectionItemData*) { shownWhenBagHeard = Shown(tracker, 0); });
    Use(bulb);
    EXPECT_FALSE(shownWhenBagHeard);
}

// Item 0 still drives object 0 as usual. Item 1 has no partner and must be passed over without
// reading past the end of the object array, with one log line for the mismatch.
TEST_F(Tracker, FewerObjectsThanItemsSkipsTheItemsWithoutAnObject) {
    CollectionItemData* gear = MakeItem("small_gear");
    CollectionItemData* key = MakeItem("brass_key");
    Record().ListPlayerUsedItem = {"small_gear", "brass_key"};
    CollectionItemObjTracking* tracker = AddTracker({gear, key}, 1, true);
    Step();
    EXPECT_TRUE(Shown(tracker, 0));
    EXPECT_EQ(LinesWith("has fewer objects than items"), 1);
}

TEST_F(Tracker, ADestroyedTrackerHearsNoMoreNotices) {
    CollectionItemData* gear = MakeItem("small_gear");
    CollectionItemObjTracking* tracker = AddTracker({gear}, 1, true);
    Step();
    engine::Destroy(tracker->gameObject());
    // Lets the destruction take effect, so the tracker has left the event before the next notice
    // goes out.
    Step();
    Use(gear);  // would touch freed objects if still subscribed
    EXPECT_EQ(Record().ListPlayerUsedItem, std::vector<std::string>{"small_gear"});
}

}  // namespace
