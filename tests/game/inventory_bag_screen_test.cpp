// The bag screen: opening and closing the board, slots and copies, choosing, unchoosing and giving the chosen
// item.
#include "game/ui/UiState.h"
#include "inventory_fixture.h"

namespace {
using namespace inventory_test;
using Names = std::vector<std::string>;

// The manager is built for each test in SetUp, but the screen waits for Open, because the tests
// differ in slot count and in what happens to empty slots.
class BagScreen : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        gear = MakeItem("small_gear");
        key = MakeItem("brass_key");
        crank = MakeItem("crank", false);
        // Icons are compared by address, so two blank sprites are enough to tell the items apart.
        gear->_sprIcon = &gearIcon;
        key->_sprIcon = &keyIcon;
        AddManager({gear, key, crank});
    }
    // Builds the screen and lets start-up pass; the board itself stays closed until buBag is
    // clicked. Recorded sounds are cleared last, so a test hears just its own clicks.
    void Open(int slots = 2, bool dontDestroy = false) {
        AddScreen(slots, dontDestroy);
        Step(30);
        engine::AudioDevice::ClearRecording();
    }
    bool BoardShows() const { return ui->objUI->activeSelf(); }
    // This is the look of the chosen-item slot, open while something is chosen, and is independent
    // of whether the board shows.
    bool LookOpen() const { return ui->closetBag->isOpening(); }
    // A fresh snapshot of the list. Opening the board can add slots, so call this again afterwards
    // instead of keeping an earlier result.
    std::vector<game::CollectionItemButton*> Slots() const {
        std::vector<game::CollectionItemButton*> out;
        for (const auto& ref : ui->LIST_COLLECTION_ITEM_BUTTON) out.push_back(ref.get());
        return out;
    }

    CollectionItemData *gear = nullptr, *key = nullptr, *crank = nullptr;
    engine::Sprite gearIcon, keyIcon;
};

TEST_F(BagScreen, OpeningAndClosingTheBoardStopsAndRestartsTheWorldWithTheBagSounds) {
    Open();
    Click(ui->buBag.get());
    EXPECT_TRUE(BoardShows());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    Click(ui->buBack.get());
    EXPECT_FALSE(BoardShows());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    // One sound for each click, fx5 for opening and fx6 for closing.
    EXPECT_EQ(Effects(), (Names{"fx5", "fx6"}));
    EXPECT_TRUE(engine::Log::Contains("sounddd 1"));
    EXPECT_TRUE(engine::Log::Contains("sounddd 2"));
}

TEST_F(BagScreen, ClosingTheBoardUnderAnotherBlockingScreenKeepsTheWorldStopped) {
    Open();
    Click(ui->buBag.get());
    bool otherShows = true;
    engine::GameObject* other = engine::SceneManager::CreateGameObject("Other");
    // The screen reports through a callback that holds `otherShows` by reference and reads true
    // throughout. Closing the bag must therefore ask the other screens before it restarts the
    // world.
    game::UiState::AddScreen(other, [&] { return otherShows; });
    Click(ui->buBack.get());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
}

// One slot and three items call for two copies. The second opening finds three slots already there
// and must add none; copying again would push the count past 3.
TEST_F(BagScreen, MoreItemsThanSlotsMakeCopiesUnderTheSlotParentWhichLaterOpeningsReuse) {
    Open(1);
    Collect(gear);
    Collect(key);
    Collect(crank);
    Click(ui->buBag.get());
    ASSERT_EQ(Slots().size(), 3u);
    for (auto* slot : Slots()) EXPECT_EQ(slot->gameObject()->parent(), ui->tranTrackButtonParent.get());
    // A copy has to keep its unit scale after being placed under the slot parent.
    EXPECT_EQ(Slots()[1]->gameObject()->transform().localScale().x, 1.f);
    EXPECT_EQ(Slots()[2]->DATA(), crank);
    Click(ui->buBack.get());
    Click(ui->buBag.get());
    EXPECT_EQ(Slots().size(), 3u);
    EXPECT_EQ(Slots()[0]->DATA(), gear);
}

// `iconAlpha` is compared only when the slot is expected to show, so its value plays no part in
// the hidden case.
struct EmptySlotCase {
    const char* name;
    bool dontDestroy;
    bool slotShown;
    float iconAlpha;
};
class EmptySlot : public BagScreen, public ::testing::WithParamInterface<EmptySlotCase> {};

TEST_P(EmptySlot, IsHiddenOrKeepsItsPlaceWithATransparentIcon) {
    const EmptySlotCase& c = GetParam();
    Open(2, c.dontDestroy);
    // One item for two slots: slot 0 is filled and slot 1 is the empty one under test.
    Collect(gear);
    Click(ui->buBag.get());
    EXPECT_TRUE(Slots()[0]->gameObject()->activeSelf());
    EXPECT_EQ(Slots()[0]->imaICON()->sprite, &gearIcon);
    EXPECT_EQ(Slots()[1]->gameObject()->activeSelf(), c.slotShown);
    if (c.slotShown) {
        EXPECT_EQ(Slots()[1]->imaICON()->color.a, c.iconAlpha);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptySlot,
                         ::testing::Values(EmptySlotCase{"hidden", false, false, 0},
                                           EmptySlotCase{"keptTransparent", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagScreen, ChoosingAnItemClosesTheBoardAndShowsItAsTheChosenOne) {
    Open();
    Collect(gear);
    Collect(key);
    Click(ui->buBag.get());
    // Drops the opening sound, which leaves the click on the slot (fx0) and the closing of the
    // board (fx6), in that order.
    engine::AudioDevice::ClearRecording();
    // Slots follow the order of collecting, so index 1 is the key.
    Click(Slots()[1]->buThis.get());
    EXPECT_FALSE(BoardShows());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    EXPECT_TRUE(LookOpen());
    EXPECT_EQ(ui->imaChoosingItemIcon->sprite, &keyIcon);
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), key);
    EXPECT_EQ(Effects(), (Names{"fx0", "fx6"}));
}

TEST_F(BagScreen, GivingTheChosenOneTimeItemLeavesNothingChosen) {
    Open();
    Collect(gear);
    Collect(key);
    Click(ui->buBag.get());
    Click(Slots()[0]->buThis.get());
    // Use posts the notice directly, with no hot-spot involved. The bag shrinks from gear, key to
    // key, and the key moves into slot 0, which was marked. Unless the mark is cleared, the key
    // would now count as chosen without anyone having picked it.
    Use(gear);
    EXPECT_EQ(BagIds(), Names{"brass_key"});
    EXPECT_EQ(Slots()[0]->DATA(), key) << "the next item moves into the marked slot";
    EXPECT_FALSE(LookOpen());
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr);
}

TEST_F(BagScreen, GivingTheChosenReusableItemKeepsItInTheBagButUnchoosesIt) {
    Open();
    Collect(crank);
    Click(ui->buBag.get());
    Click(Slots()[0]->buThis.get());
    // The crank stays in slot 0, so here the choice must be dropped because the item was given and
    // not because it left the bag.
    Use(crank);
    EXPECT_EQ(BagIds(), Names{"crank"});
    EXPECT_FALSE(LookOpen());
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr);
}

TEST_F(BagScreen, TheChosenItemSlotUnchoosesWithTheBackSound) {
    Open();
    Collect(gear);
    Click(ui->buBag.get());
    Click(Slots()[0]->buThis.get());
    engine::AudioDevice::ClearRecording();
    // This button lies outside the board, so it works while the board is closed, as it is after
    // choosing.
    Click(ui->buChoosingItem.get());
    EXPECT_FALSE(LookOpen());
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr);
    EXPECT_EQ(Effects(), Names{"fx1"});
}

TEST_F(BagScreen, TappingTheMarkedSlotUnchoosesWithTheClickSoundAndKeepsTheBoardOpen) {
    Open();
    Collect(gear);
    Click(ui->buBag.get());
    Click(Slots()[0]->buThis.get());
    // Choosing closed the board, so it is opened again to reach the marked slot. The second click
    // on that slot toggles the choice off, and the missing fx6 confirms that the board did not
    // close.
    Click(ui->buBag.get());
    engine::AudioDevice::ClearRecording();
    Click(Slots()[0]->buThis.get());
    EXPECT_TRUE(BoardShows());
    EXPECT_FALSE(LookOpen());
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr);
    EXPECT_EQ(Effects(), Names{"fx0"});
}

TEST_F(BagScreen, TappingAnEmptySlotOnlyPlaysTheBackSound) {
    // Slots that keep their place stay present when empty, so there is one to tap without any item
    // collected.
    Open(2, true);
    Click(ui->buBag.get());
    engine::AudioDevice::ClearRecording();
    Click(Slots()[0]->buThis.get());
    EXPECT_TRUE(BoardShows());
    EXPECT_EQ(TheCollectionItemManager::ChosenItem(), nullptr);
    EXPECT_EQ(Effects(), Names{"fx1"});
}

TEST_F(BagScreen, ABagEntryWithoutAnItemShowsNoSlot) {
    Record().ListPlayerCollectionItem = {"lost_item", "small_gear"};
    // The bag is filled from the record when a manager starts, so the old one is removed and a new
    // one made after the record was written. The step lets the removal finish before the second
    // manager appears.
    engine::Destroy(bag->gameObject());
    Step();
    AddManager({gear, key, crank});
    Open();
    Click(ui->buBag.get());
    // The unknown id takes up no slot: the gear, second in the record, comes first on the board.
    EXPECT_EQ(Slots()[0]->DATA(), gear);
    EXPECT_FALSE(Slots()[1]->gameObject()->activeSelf());
}

TEST_F(BagScreen, WithoutATemplateTheSlotsThatExistStillShowTheFirstItems) {
    Open(1);
    // With one slot, two items and nothing to copy, the key has nowhere to go. The gear must still
    // be shown, and the shortage is logged once for this opening.
    ui->objTrackButtonSample = nullptr;
    Collect(gear);
    Collect(key);
    engine::Log::Clear();  // every notice rebuilds the slots too
    Click(ui->buBag.get());
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0]->DATA(), gear);
    EXPECT_EQ(LinesWith("==== error:null  "), 1);
}

}  // namespace
