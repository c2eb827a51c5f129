// The shipped inventory content: the chapter's twelve items and the bag screen of the first chapter scene.
#include <set>

#include "engine/content/Assets.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "inventory_fixture.h"

namespace {
using namespace inventory_test;

// Each id serves both as asset name and as expected strId, so renaming an item means changing the
// asset, its strId and this list together.
const std::vector<std::string> kChapter1Items = {"small_gear", "medium_gear", "large_gear", "brass_key",
                                                 "red_gem",    "blue_gem",    "green_gem",  "amber_bulb",
                                                 "green_bulb", "crank",       "cylinder",   "gate_key"};

// Items, bag and screen come from the content here, so the fixture's `bag` and `ui` stay null.
// Helpers that go through them, such as BagIds and CollectAndChoose, cannot be used in these
// tests.
class InventoryContent : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        engine::MountContent(engine::Application::contentPath());
    }
};

TEST_F(InventoryContent, EveryChapterItemHasItsIdANameAnIconAndBothSounds) {
    // Duplicates are found by size: names are compared by text and icons by address, so two items
    // sharing either leave the set smaller than the item list.
    std::set<std::string> names;
    std::set<const engine::Sprite*> icons;
    for (const std::string& id : kChapter1Items) {
        // Adds the id to any failure message inside the loop, which would otherwise not say which
        // item failed.
        SCOPED_TRACE(id);
        auto* item = engine::Assets::Load<CollectionItemData>(id);
        // Stops the test on a missing asset, because the lines below read through the pointer.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->strID(), id) << "the record keeps strId, so it must match the asset";
        EXPECT_EQ(item->eChapter, Chapter::chapter1);
        EXPECT_FALSE(item->strName.empty());
        EXPECT_TRUE(item->sprICON_UI() && item->auCollect && item->auUse);
        names.insert(item->strName);
        icons.insert(item->sprICON_UI());
    }
    EXPECT_EQ(names.size(), kChapter1Items.size()) << "two items share a name";
    EXPECT_EQ(icons.size(), kChapter1Items.size()) << "two items share an icon";
}

TEST_F(InventoryContent, TheChapterSceneHoldsOneBagThatKnowsEveryItemAndAWiredScreen) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Chapter1"));
    Step();
    TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    ASSERT_TRUE(manager);
    // Collected ids are looked up in the manager's own list, so an asset that loads well is still
    // lost to the bag if the scene does not list it.
    for (const std::string& id : kChapter1Items)
        EXPECT_TRUE(manager->thisTheCollectionItemOnGame.Get(id)) << id << " is unknown to the bag";
    TheCollectionItemUI* screen = TheCollectionItemUI::GetInstance();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->objUI && screen->objTrackButtonSample && screen->tranTrackButtonParent &&
                screen->buBag && screen->buBack && screen->buChoosingItem && screen->closetBag &&
                screen->imaChoosingItemIcon && screen->aniGetNewItem);
    EXPECT_FALSE(screen->IS_ACTIVE());
    EXPECT_FALSE(screen->closetBag->isOpening());
    // An empty reference among the slots would be a hole in the board, so each entry is checked,
    // not just the count.
    for (const auto& slot : screen->LIST_COLLECTION_ITEM_BUTTON) EXPECT_TRUE(slot);
}

TEST_F(InventoryContent, APickedUpItemShowsInTheRealBagWithItsIcon) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Chapter1"));
    // Leaves time for the manager's delayed start-up fill before the pick-up.
    Step(30);
    auto* gear = engine::Assets::Load<CollectionItemData>("small_gear");
    Collect(gear);
    TheCollectionItemUI* screen = TheCollectionItemUI::GetInstance();
    screen->ShowBoard(true);
    game::CollectionItemButton* first = screen->LIST_COLLECTION_ITEM_BUTTON.at(0).get();
    EXPECT_EQ(first->DATA(), gear);
    EXPECT_EQ(first->imaICON()->sprite, gear->sprICON_UI());
    // Checks the slot's parents as well, so it fails if the slot is on but the board around it is
    // not.
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
}

TEST_F(InventoryContent, EveryPickUpPulsesTheBagButtonOnceMore) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Chapter1"));
    // Lets any start-up motion settle, so that the scale of exactly 1 asserted below is a sound
    // baseline for the pulse.
    Step(60);
    engine::Transform& button = TheCollectionItemUI::GetInstance()->aniGetNewItem->gameObject()->transform();
    ASSERT_FLOAT_EQ(button.localScale().x, 1.f);
    // The second item shows that the animation can start again after it has run once.
    for (const char* id : {"small_gear", "brass_key"}) {
        SCOPED_TRACE(id);
        Collect(engine::Assets::Load<CollectionItemData>(id));
        // Eight steps land inside the swell, where the scale must exceed 1.1; 30 more must bring
        // it back to 1 before the next pick-up.
        Step(8);
        EXPECT_GT(button.localScale().x, 1.1f) << "the bag button did not swell";
        Step(30);
        EXPECT_FLOAT_EQ(button.localScale().x, 1.f) << "the bag button did not settle back";
    }
}

}  // namespace
