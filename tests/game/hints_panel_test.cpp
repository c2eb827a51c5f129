// The hint panel: buying the next hint with gold, its tabs, and browsing the hints already shown.
#include "engine/services/AnalyticsClientFake.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameLoop.h"
#include "game/hints/HintHistoryText.h"
#include "game/hints/TheUIHintManager.h"
#include "game/services/TheAnalyticsManager.h"
#include "hints_fixture.h"

namespace hints_test {
namespace {

using game::TheUIHintManager;
using ui_test::POP_UP;
using ui_test::STATE;

// Every test here starts with a fully wired but closed panel and works it through IsActive and
// SetButton, then reads gold, game state and widgets to see what the panel did.
class HintPanelTest : public HintsTest {
  protected:
    // The managers and the note are created before the panel, and one frame runs after it, so the
    // test body begins with a panel that has already started.
    void SetUp() override {
        HintsTest::SetUp();
        AddManager();
        AddNote();
        AddHintManager();
        panel = AddPanel();
        Step();
    }

    // The root stays switched off while the component is added and its fields are filled, and is
    // switched on last. The panel therefore never wakes up with references still null.
    TheUIHintManager* AddPanel() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("HintPanel");
        root->SetActive(false);
        auto* p = root->AddComponent<TheUIHintManager>();
        engine::GameObject* main = Child(*root, "Main");
        p->objMainPanel = main;
        engine::GameObject* pageNew = Child(*main, "NewHint");
        engine::GameObject* pageHistory = Child(*main, "History");
        p->objPanel_NewHint = pageNew;
        p->objPanel_History = pageHistory;
        p->buPanelNewHint = Tab(*main, "TabNew");
        p->buPanelHistory = Tab(*main, "TabHistory");
        p->buBack = AddButton(*main, "Back");
        p->buWatchHint = AddButton(*pageNew, "Buy");
        p->txtHintPrice = Child(*pageNew, "Price")->AddComponent<engine::Text>();
        p->imaContent_NewHint = Child(*pageNew, "Picture")->AddComponent<engine::Image>();
        p->objDoYouNeedHint = Child(*pageNew, "Question");
        p->buHistoryHint_Next = AddButton(*pageHistory, "Next");
        p->buHistory_Prev = AddButton(*pageHistory, "Prev");
        p->txtHistoryIndex = Child(*pageHistory, "Index")->AddComponent<engine::Text>();
        p->imaContent_History = Child(*pageHistory, "Picture")->AddComponent<engine::Image>();
        p->objNothingHere = Child(*pageHistory, "Nothing");
        // Just the main part is hidden. The panel component sits on the root, which becomes active
        // on the next line, so it runs while its content is closed.
        main->SetActive(false);
        root->SetActive(true);
        return p;
    }
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(std::make_unique<engine::GameObject>(name));
    }
    // The panel marks the selected tab through the alpha of a CanvasGroup, so each tab button
    // needs one beside it.
    static engine::Button* Tab(engine::GameObject& parent, const std::string& name) {
        engine::Button* tab = AddButton(parent, name);
        tab->gameObject()->AddComponent<engine::CanvasGroup>();
        return tab;
    }
    void Gold(int amount) { game::TheDataManager::GetInstance()->iPLAYER_COIN(amount); }
    static int Gold() { return game::TheDataManager::GetInstance()->iPLAYER_COIN(); }
    // Reads the object's own switch and not that of its parents, so a widget on a hidden page can
    // still count as shown. A null component counts as not shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    std::string HistoryText() const { return panel->txtHistoryIndex->text; }

    TheUIHintManager* panel = nullptr;
};

TEST_F(HintPanelTest, BuyingAUsingHintWithTheExactPriceKeepsThePanelOpenOnItsPicture) {
    game::CollectionItemData* gear = Item("gear");
    // A using hint is offered once its item has been collected. Without this notice the room would
    // have nothing to sell.
    Post(ITEM::collect_new_item, gear);
    UsingHint* useGear = Hint<UsingHint>("using_gear", 5, gear);
    Open(AddRoom("Workshop", {}, {useGear}));
    // The balance equals the price of 5, the smallest amount that can pay: 5 - 5 leaves 0.
    Gold(5);
    panel->IsActive(true);
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    EXPECT_EQ(panel->txtHintPrice->text, "5");

    // SetButton receives the pressed button itself, and the panel picks the action from which of
    // its buttons that is.
    panel->SetButton(panel->buWatchHint.get());
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(Shown(panel->imaContent_NewHint.get()));
    EXPECT_FALSE(panel->objDoYouNeedHint->activeSelf());
    EXPECT_EQ(panel->txtHintPrice->text, "");  // the room has no hint left
    EXPECT_FALSE(Shown(panel->buWatchHint.get()));
    EXPECT_TRUE(Record()->thisTheShowedHint.isShown("using_gear"));
}

// Unlike a using hint, a bought finding hint gives the screen back at once, so the player can look
// for the item. The balance goes from 3 to 3 - 1 = 2.
TEST_F(HintPanelTest, BuyingAFindingHintClosesThePanelSoTheGameRunsAgain) {
    FindingHint* findGear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    Open(AddRoom("Hall", {findGear}));
    Gold(3);
    panel->IsActive(true);
    panel->SetButton(panel->buWatchHint.get());
    EXPECT_EQ(Gold(), 2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(HintPanelTest, ABoughtHintIsReportedToAnalyticsWithItsId) {
    auto analytics = std::make_shared<engine::AnalyticsClientFake>();
    // The fake client is in place before the manager exists, so it is the service the manager
    // finds when it checks for one.
    engine::Analytics::Install(analytics);
    engine::SceneManager::CreateGameObject("Analytics")->AddComponent<game::TheAnalyticsManager>();
    Step(70);  // the service is found available a second after the manager starts
    FindingHint* findGear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    Open(AddRoom("Hall", {findGear}));
    Gold(1);
    panel->IsActive(true);
    panel->SetButton(panel->buWatchHint.get());
    // The size is asserted, not just expected, because the lines below index into the list and
    // must not run when it is empty.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "watch_hint");
    ASSERT_EQ(analytics->events[0].parameters.size(), 1u);
    EXPECT_EQ(analytics->events[0].parameters[0].name, "hint");
    EXPECT_EQ(analytics->events[0].parameters[0].value, "find_gear");
}

TEST_F(HintPanelTest, TooLittleGoldShowsTheNoteAndPaysNothing) {
    FindingHint* findGear = Hint<FindingHint>("find_gear", 4, Item("gear"));
    Open(AddRoom("Hall", {findGear}));
    // One coin short of the price of 4. The purchase is refused as a whole: the gold stays at 3,
    // the hint stays unrecorded and the panel stays open under the note.
    Gold(3);
    panel->IsActive(true);
    panel->SetButton(panel->buWatchHint.get());
    EXPECT_EQ(Gold(), 3);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(manager->IsShowing(POP_UP::note));
    EXPECT_EQ(game::Note::Instance()->eCurrentNote, game::Note::NOTE::not_enought_gem);
    EXPECT_FALSE(Record()->thisTheShowedHint.isShown("find_gear"));
}

TEST_F(HintPanelTest, WithTheReadyFlagClearTheBuyButtonSellsNothingEvenWithAHintChosen) {
    Open(AddRoom("Hall", {Hint<FindingHint>("find_gear", 2, Item("gear"))}));
    Gold(5);
    panel->IsActive(true);
    // The flag is cleared after the panel opens, and the next line proves that a hint is still
    // chosen. With 5 gold against a price of 2, the refusal can come from nothing but the flag.
    hintManager->IsReadyToShow(false);
    ASSERT_EQ(Current(), "find_gear");
    // Counted before the press and compared after it, so sounds made while opening the panel do
    // not matter.
    const size_t sounds = engine::AudioDevice::Recording().size();
    panel->SetButton(panel->buWatchHint.get());
    EXPECT_EQ(Gold(), 5);
    EXPECT_FALSE(Record()->thisTheShowedHint.isShown("find_gear"));
    EXPECT_FALSE(manager->IsShowing(POP_UP::note));
    EXPECT_EQ(engine::AudioDevice::Recording().size(), sounds);
}

TEST_F(HintPanelTest, ClosingTheNoteOverTheOpenPanelKeepsTheWorldStoppedUntilThePanelCloses) {
    Open(AddRoom("Hall", {Hint<FindingHint>("find_gear", 4, Item("gear"))}));
    Gold(3);
    panel->IsActive(true);
    panel->SetButton(panel->buWatchHint.get());
    ASSERT_TRUE(manager->IsShowing(POP_UP::note));
    manager->HidePopup(POP_UP::note, 0);
    // Hiding a popup finishes on a later frame, so a few frames pass before the note is checked.
    Step(5);
    ASSERT_FALSE(manager->IsShowing(POP_UP::note));
    // The panel and the popup each hold the world stopped. Closing one must not resume the game
    // while the other is still up.
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    panel->SetButton(panel->buBack.get());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(HintPanelTest, ClosingThePanelUnderAShowingPopupKeepsTheWorldStoppedUntilThePopupCloses) {
    panel->IsActive(true);
    manager->ShowPopup(POP_UP::note);
    // The reverse order of the test above: the panel goes first and the note is what keeps the
    // state at ShowingUI.
    panel->SetButton(panel->buBack.get());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    manager->HidePopup(POP_UP::note, 0);
    Step(5);
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(HintPanelTest, TheHistoryTabBrowsesShownHintsAndStaysWithinItsEnds) {
    UsingHint* first = Hint<UsingHint>("a", 1);
    UsingHint* second = Hint<UsingHint>("b", 1);
    // The hints go straight into the history, so this test needs no room, item or gold.
    hintManager->AddToShownHint(first);
    hintManager->AddToShownHint(second);
    panel->IsActive(true);
    panel->SetButton(panel->buPanelHistory.get());
    // The tab opens on the newest hint, here the second of two, and not on the first.
    EXPECT_EQ(HistoryText(), "2/2");
    EXPECT_FLOAT_EQ(panel->buPanelHistory->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(panel->buPanelNewHint->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    panel->SetButton(panel->buHistory_Prev.get());
    EXPECT_EQ(HistoryText(), "1/2");
    // A second step back from the first entry stays there. The list does not wrap round to 2/2.
    panel->SetButton(panel->buHistory_Prev.get());
    EXPECT_EQ(HistoryText(), "1/2");
    panel->SetButton(panel->buHistoryHint_Next.get());
    EXPECT_EQ(HistoryText(), "2/2");
}

TEST_F(HintPanelTest, AnEmptyHistoryReadsZeroOfZeroWithTheNothingHereFace) {
    panel->IsActive(true);
    panel->SetButton(panel->buPanelHistory.get());
    EXPECT_EQ(HistoryText(), "0/0");
    EXPECT_TRUE(panel->objNothingHere->activeSelf());
    EXPECT_FALSE(Shown(panel->imaContent_History.get()));
}

TEST_F(HintPanelTest, TheBackButtonClosesThePanel) {
    panel->IsActive(true);
    panel->SetButton(panel->buBack.get());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST(HintHistoryText, ClampsThePositionAndCountsFromOne) {
    const struct {
        int index, count;
        const char* text;
        int clamped;
    } cases[] = {{0, 0, "0/0", 0}, {4, 0, "0/0", 4}, {1, 5, "2/5", 1}, {-1, 2, "1/2", 0}, {9, 2, "2/2", 1}};
    for (const auto& c : cases) {
        // A copy is passed because the function writes the clamped position back into its
        // argument, while the case itself is const.
        int index = c.index;
        EXPECT_EQ(game::HintHistoryText(index, c.count), c.text) << c.index << " of " << c.count;
        EXPECT_EQ(index, c.clamped);
    }
}

// One row of the crash table: where the process stops, and what a restart must then find on disk.
struct BuyCrash {
    const char* before;  // the crash point; "" runs to the end
    int gold;            // on disk after the crash
    bool shown;          // the hint recorded as shown on disk
};

class HintBuyCrash : public HintPanelTest, public ::testing::WithParamInterface<BuyCrash> {};

// The hint is saved ahead of its price: a crash can leave it unpaid, never paid for and lost.
TEST_P(HintBuyCrash, NeverLeavesTheGoldPaidForAHintThatWasNotRecorded) {
    const BuyCrash& c = GetParam();
    game::CollectionItemData* gear = Item("gear");
    Post(ITEM::collect_new_item, gear);
    Open(AddRoom("Workshop", {}, {Hint<UsingHint>("using_gear", 5, gear)}));
    Gold(7);
    Step(3);
    // The balance of 7 has to be on disk before the crash is armed, or the rows that expect 7
    // would be reading an older save.
    engine::SecureFileStore::Flush();
    panel->IsActive(true);

    // Armed after the setup saves are flushed, so the crash point is met by the purchase and not
    // by the preparation.
    engine::CrashPoint::ArmForTests(c.before);
    panel->SetButton(panel->buWatchHint.get());
    Step(2);  // the price waits in the save queue for its frame
    DiskAfterCrash disk = Restart();
    ASSERT_TRUE(disk.game && disk.chapter1);
    EXPECT_EQ(disk.game->iCOIN(), c.gold);
    EXPECT_EQ(disk.chapter1->thisTheShowedHint.isShown("using_gear"), c.shown);
}

// The rows follow the save order. Stopping at either chapter1 step leaves 7 gold and no hint.
// Stopping at either gameData step leaves the hint recorded and the 7 gold untouched. An
// undisturbed run ends with the hint and 7 - 5 = 2 gold.
INSTANTIATE_TEST_SUITE_P(Steps, HintBuyCrash,
                         ::testing::Values(BuyCrash{"write:chapter1", 7, false},
                                           BuyCrash{"rename:chapter1", 7, false},
                                           BuyCrash{"write:gameData", 7, true},
                                           BuyCrash{"rename:gameData", 7, true}, BuyCrash{"", 2, true}),
                         [](const auto& info) { return foundation_test::CrashPointName(info.param.before); });

}  // namespace
}  // namespace hints_test
