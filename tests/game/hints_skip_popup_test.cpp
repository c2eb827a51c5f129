// The puzzle skip popup: its price read at start, paying and skipping the puzzle it was handed, the short
// balance (a note in release mode, a free skip in debug mode), and the one instance the play screen reaches.
#include <gtest/gtest.h>

#include "game/ui/SkipPuzzle.h"
#include "puzzles_fixture.h"

namespace {
using namespace puzzles_test;
using game::SkipPuzzle;

class SkipPopup : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        AddManager();
        note = AddNote();
        popup = AddPopup<SkipPuzzle>(POP_UP::skip_puzzle, "SkipPuzzle");
        popup->buSkip = AddButton(*popup->gameObject(), "Skip");
        engine::GameObject* price =
            popup->gameObject()->AddChild(std::make_unique<engine::GameObject>("Price"));
        popup->txtPrice = price->AddComponent<engine::Text>();
        Step();
    }

    // What the play screen's skip button does: show the popup, then hand it the puzzle in front.
    void OpenFor(Password* puzzle) {
        manager->ShowPopup(POP_UP::skip_puzzle);
        ASSERT_TRUE(SkipPuzzle::Instance());
        SkipPuzzle::Instance()->thisPasswordToSkip = puzzle;
        Step();
        engine::AudioDevice::ClearRecording();
    }

    void Gold(int coins) { data->iPLAYER_COIN(coins); }
    int Gold() const { return data->iPLAYER_COIN(); }

    game::Note* note = nullptr;
    SkipPuzzle* popup = nullptr;
};

TEST_F(SkipPopup, ThePriceIsTheRecordsSkipPriceReadOnceWhenThePopupStarts) {
    OpenFor(nullptr);
    EXPECT_EQ(popup->iPriceToSkip, 29);
    EXPECT_EQ(popup->txtPrice->text, "29");
    data->GAME_DATA()->InitializeFromServer(true, 20, 180, 4, 4, 40, 8);
    manager->HidePopup(POP_UP::skip_puzzle, 0);
    Step(2);
    OpenFor(nullptr);
    EXPECT_EQ(popup->iPriceToSkip, 29) << "a started popup keeps its price";
}

TEST_F(SkipPopup, ANegativeRemotePriceCostsNothingAndNeverPaysThePlayer) {
    data->GAME_DATA()->InitializeFromServer(true, 20, 180, 4, 4, -5, 8);
    Gold(10);
    auto* puzzle = AddPuzzle("p_negative");
    OpenFor(puzzle);
    EXPECT_EQ(popup->txtPrice->text, "0");
    popup->Skip();
    EXPECT_EQ(Gold(), 10);
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_EQ(LinesWith("negative skip price -5"), 1);
}

TEST_F(SkipPopup, TheBalanceAndTheModeDecideWhetherTheSkipIsPaidFreeOrRefused) {
    struct Case {
        int gold;
        MODE mode;
        int wantGold;
        bool wantSolved;
    } cases[] = {
        {29, MODE::release, 0, true},                                  // exactly the price is enough
        {100, MODE::release, 71, true}, {100, MODE::debug, 71, true},  // debug mode pays when it can
        {10, MODE::debug, 10, true},                                   // and skips for free when it cannot
        {28, MODE::release, 28, false},  // short: the note, nothing paid, the popup stays
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        auto* puzzle = AddPuzzle("p_skip" + std::to_string(n++));
        data->eMode = c.mode;
        Gold(c.gold);
        OpenFor(puzzle);

        popup->buSkip->onClick.Post();
        EXPECT_EQ(Gold(), c.wantGold);
        EXPECT_EQ(puzzle->UNLOCKED(), c.wantSolved);
        EXPECT_EQ(IsStored(puzzle->PUZZLE_DATA()->strPUZZLE_ID()), c.wantSolved);
        EXPECT_TRUE(manager->IsShowing(POP_UP::skip_puzzle)) << "a hide completes on a later frame";
        Step(2);
        EXPECT_EQ(manager->IsShowing(POP_UP::skip_puzzle), !c.wantSolved);
        EXPECT_EQ(manager->IsShowing(POP_UP::note), !c.wantSolved);
        if (!c.wantSolved) {
            EXPECT_EQ(note->eCurrentNote, game::Note::NOTE::not_enought_gem);
            EXPECT_TRUE(Effects().empty()) << "a refused skip makes no sound of its own";
        } else {
            EXPECT_EQ(Effects(), (std::vector<std::string>{Click(), "unlock"}));
        }
        manager->HideAllPopup();
        Step();
    }
}

TEST_F(SkipPopup, WithoutAPuzzleTheButtonDoesNothing) {
    Gold(100);
    OpenFor(nullptr);
    popup->Skip();
    Step(2);
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(manager->IsShowing(POP_UP::skip_puzzle));
    EXPECT_TRUE(Effects().empty());
}

TEST_F(SkipPopup, SkippingASolvedPuzzleChargesNothingReportsNothingAndClosesThePopup) {
    RecordingAnalytics& events = AddAnalytics();
    auto* puzzle = AddPuzzle("p_solved");
    puzzle->UNLOCKED(true);
    notices.clear();
    Gold(50);
    OpenFor(puzzle);
    popup->Skip();
    Step(2);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Notices(PASSWORD_EVENTS::unlocked), 0);
    EXPECT_TRUE(events.events.empty());
    EXPECT_FALSE(manager->IsShowing(POP_UP::skip_puzzle));
}

TEST_F(SkipPopup, APuzzleDestroyedAfterItWasHandedOverIsNotSkipped) {
    Gold(50);
    auto* puzzle = AddPuzzle("p_gone");
    OpenFor(puzzle);
    engine::Destroy(puzzle->gameObject());
    Step();
    popup->Skip();
    EXPECT_EQ(Gold(), 50);
}

TEST_F(SkipPopup, TheFirstPopupCreatedStaysTheInstance) {
    OpenFor(nullptr);
    SkipPuzzle* first = SkipPuzzle::Instance();
    EXPECT_EQ(first, popup);
    auto* second = engine::SceneManager::CreateGameObject("Second")->AddComponent<SkipPuzzle>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(SkipPuzzle::Instance(), first);
}

struct SkipCrash {
    const char* before;  // the crash point; "" runs to the end
    int gold;            // on disk after the crash
    bool solved;         // the puzzle recorded as solved on disk
};

class SkipPopupCrash : public SkipPopup, public ::testing::WithParamInterface<SkipCrash> {};

// The solve is saved ahead of its price: a crash can leave the skip unpaid, never paid for and lost.
TEST_P(SkipPopupCrash, NeverLeavesTheGoldPaidForAPuzzleThatWasNotRecordedSolved) {
    const SkipCrash& c = GetParam();
    auto* puzzle = AddPuzzle("p_skip");
    Gold(40);
    OpenFor(puzzle);
    Step(3);
    engine::SecureFileStore::Flush();

    engine::CrashPoint::ArmForTests(c.before);
    popup->buSkip->onClick.Post();
    Step(2);  // the price waits in the save queue for its frame
    DiskAfterCrash disk = Restart();
    ASSERT_TRUE(disk.game);
    EXPECT_EQ(disk.game->iCOIN(), c.gold);
    EXPECT_EQ(disk.chapter1 && disk.chapter1->thisTheStatusOfPuzzles.GetUnlocked("p_skip"), c.solved);
}

INSTANTIATE_TEST_SUITE_P(Steps, SkipPopupCrash,
                         ::testing::Values(SkipCrash{"write:chapter1", 40, false},
                                           SkipCrash{"write:gameData", 40, true},
                                           SkipCrash{"rename:gameData", 40, true}, SkipCrash{"", 11, true}),
                         [](const auto& info) { return foundation_test::CrashPointName(info.param.before); });

}  // namespace
