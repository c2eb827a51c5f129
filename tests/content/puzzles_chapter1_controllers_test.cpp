// How the tile, card, beetle, knob and rune puzzles answer a player's taps and swipes in their shipped
// rooms: refused moves and their sounds, the moves themselves, the order of the solving sounds, and what
// leaving the room or resetting the puzzle does to pieces under way.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/chapter1/ExPuzzle2_Maincode.h"
#include "game/puzzles/chapter1/Puzzle11Code.h"
#include "game/puzzles/chapter1/Puzzle12Code.h"
#include "game/puzzles/chapter1/Puzzle182Code.h"
#include "game/puzzles/chapter1/Puzzle19Code.h"
#include "tests/content/puzzle_room_fixture.h"

namespace {

using game::MotionRules::LINK;
using puzzle_room_test::PuzzleRoomContent;
using Clips = std::vector<std::string>;

// White is the tint of a tile with a face and of a card at rest.
const engine::Color kWhite(1, 1, 1, 1);
// Black marks the tile slide's empty cell.
const engine::Color kBlack(0, 0, 0, 1);
// The tint of a picked card, faded in alpha as well as in colour.
const engine::Color kChosen(0.6f, 0.6f, 0.6f, 0.6f);

// The object must carry a sprite renderer; the result is used without a null check.
engine::Color ColourOf(const engine::GameObject* object) {
    return object->GetComponent<engine::SpriteRenderer>()->color;
}
// Local coordinates are relative to the parent, so the room's own place at (100, -100) does not
// enter the expected numbers.
float X(const engine::GameObject* object) {
    return object->transform().localPosition().x;
}
float Y(const engine::GameObject* object) {
    return object->transform().localPosition().y;
}

// ---- tile slide: the empty cell starts at (0, 2).
class TileSlide : public PuzzleRoomContent {
  protected:
    // The base SetUp mounts the content before Open loads the room, and the cast proves that the
    // prefab names this kind of puzzle.
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_TileSlide");
        puzzle = dynamic_cast<game::Puzzle12Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
    }
    // x is the column and y the row, with rows counted downwards: the tile above (2, 3) is (2, 2).
    game::Puzzle12_Card* Cell(int x, int y) { return puzzle->ARRAY_CARD[x][y].get(); }
    game::Puzzle12Code* puzzle = nullptr;
};

TEST_F(TileSlide, ATileBesideNoEmptyCellAndTheEmptyCellItselfAreRefusedWithTheRefusalSound) {
    // The cell (1, 1) touches the empty cell (0, 2) only at a corner, so this also shows that
    // diagonal neighbours do not count.
    for (auto [x, y] : {std::pair{3, 3}, {1, 1}, {0, 2}}) {
        Tap(*Cell(x, y)->gameObject());
        EXPECT_EQ(Heard(), Clips{"sfx_piece_refused"}) << x << "," << y;
    }
    EXPECT_TRUE(Cell(0, 2)->IS_EMPTY());
    // Cell (0, 1) shows face 1 at the start too, so an index tells which face a cell shows, not
    // which cell it is.
    EXPECT_EQ(Cell(3, 3)->iIndex(), 1);
}

TEST_F(TileSlide, ASlideHandsTheFaceToTheEmptyCellAndTheBlackMarkToTheTappedOne) {
    ASSERT_EQ(Cell(0, 1)->iIndex(), 1);
    ASSERT_EQ(Cell(0, 2)->iIndex(), 2);
    // The two cells are vertical neighbours. The objects stay put; what changes hands is the
    // index, the empty mark and the colour.
    Tap(*Cell(0, 1)->gameObject());
    EXPECT_TRUE(Cell(0, 1)->IS_EMPTY());
    EXPECT_FALSE(Cell(0, 2)->IS_EMPTY());
    EXPECT_EQ(Cell(0, 2)->iIndex(), 1);
    EXPECT_EQ(Cell(0, 1)->iIndex(), 2) << "the empty cell's face travels with it";
    EXPECT_EQ(ColourOf(Cell(0, 1)->gameObject()), kBlack);
    EXPECT_EQ(ColourOf(Cell(0, 2)->gameObject()), kWhite);
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"});
}

TEST_F(TileSlide, TheWinningSlideSoundsSolvedBeforeItsHitAndTilesStillSlideAfterwards) {
    // Cells are numbered row by row, four to a row, so 4 is (0, 1) and 14 is (2, 3). The empty
    // cell starts at 8, and each tap hits a neighbour of the cell emptied just before: 8 to 4, 4
    // to 5, 5 to 9 and so on, ending at 14.
    const int taps[] = {4, 5, 9, 8, 12, 13, 14, 15, 11, 7, 6, 10, 14};
    for (int cell : taps) Tap(*Cell(cell % 4, cell / 4)->gameObject());
    ASSERT_TRUE(puzzle->UNLOCKED());
    Clips heard = Heard();
    // Two sounds at least must exist before end() - 2 is taken.
    ASSERT_GE(heard.size(), 2u);
    // Only the last two sounds are compared, since the earlier slides left their own hits in the
    // list.
    EXPECT_EQ((Clips{heard.end() - 2, heard.end()}), (Clips{"sfx_puzzle_solved", "sfx_piece_hit"}));
    // The empty cell is now at (2, 3); the tile above it still slides, and the solve stays.
    Tap(*Cell(2, 2)->gameObject());
    EXPECT_TRUE(Cell(2, 2)->IS_EMPTY());
    EXPECT_TRUE(puzzle->UNLOCKED());
    // One hit and nothing more: a slide after the solve does not play the solved sound again.
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"});
}

// ---- number cards: Card1 shows 8, Card2 9, Card4 2, Card5 3, Card7 5.
class NumberCards : public PuzzleRoomContent {
  protected:
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_NumberCards");
        puzzle = dynamic_cast<game::Puzzle19Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
    }
    // n is the number in the object's name, not the one on its face: Card(1) shows 8.
    game::Puzzel19_Card* Card(int n) {
        return Obj("Cards/Card" + std::to_string(n))->GetComponent<game::Puzzel19_Card>();
    }
    game::Puzzle19Code* puzzle = nullptr;
};

TEST_F(NumberCards, TwoTappedCardsSwapTheirNumbersAQuarterSecondLater) {
    Tap(*Card(1)->gameObject());
    EXPECT_EQ(ColourOf(Card(1)->gameObject()), kChosen);
    Tap(*Card(4)->gameObject());
    // A tap runs one frame after the press and one after the lift, so this looks at the board at
    // most two frames after the second pick.
    EXPECT_EQ(Card(1)->iINDEX(), 8) << "not yet";
    Step(15);
    EXPECT_EQ(Card(1)->iINDEX(), 2);
    EXPECT_EQ(Card(4)->iINDEX(), 8);
    // The picture must follow the number, so the sprite is compared with the one the puzzle holds
    // for 2.
    EXPECT_EQ(Card(1)->GetComponent<engine::SpriteRenderer>()->sprite.value(), puzzle->GetSpriteIndex(2));
    EXPECT_EQ(ColourOf(Card(1)->gameObject()), kWhite);
    EXPECT_EQ(ColourOf(Card(4)->gameObject()), kWhite);
    EXPECT_EQ(Heard(), (Clips{"sfx_piece_hit", "sfx_piece_hit", "sfx_card_swap"}));
}

TEST_F(NumberCards, ACardTappedTwiceIsLetGoAtOnceAndNothingSwaps) {
    Tap(*Card(1)->gameObject());
    Tap(*Card(1)->gameObject());
    EXPECT_FALSE(puzzle->thisCard1);
    EXPECT_EQ(ColourOf(Card(1)->gameObject()), kWhite);
    // This is longer than the 15 frames in which a swap completes, so a swap still waiting would
    // show in the next check.
    Step(20);
    EXPECT_EQ(Card(1)->iINDEX(), 8);
    EXPECT_EQ(Heard(), (Clips{"sfx_piece_hit", "sfx_piece_hit"}));
}

TEST_F(NumberCards, AThirdTapWhileASwapWaitsIsIgnoredButStillSounds) {
    Tap(*Card(1)->gameObject());
    Tap(*Card(4)->gameObject());
    Tap(*Card(7)->gameObject());
    // The third card is not queued as the first pick of a next pair: it keeps its resting colour
    // and, below, its number.
    EXPECT_EQ(ColourOf(Card(7)->gameObject()), kWhite);
    Step(15);
    EXPECT_EQ(Card(7)->iINDEX(), 5);
    EXPECT_EQ(Card(1)->iINDEX(), 2);
    EXPECT_EQ(Heard(), (Clips{"sfx_piece_hit", "sfx_piece_hit", "sfx_piece_hit", "sfx_card_swap"}));
}

TEST_F(NumberCards, LeavingTheRoomWhileASwapWaitsDropsItsPicksSoTheNextVisitCanPick) {
    Tap(*Card(1)->gameObject());
    Tap(*Card(4)->gameObject());
    // Switching the room off comes right after the second pick, while the swap is still waiting.
    room->gameObject()->SetActive(false);
    Step(20);
    room->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Card(1)->iINDEX(), 8) << "the swap was dropped";
    EXPECT_EQ(ColourOf(Card(1)->gameObject()), kWhite);
    // A pick left over from the first visit would pair with Card 2 here. That 2 and 5 trade 9 and
    // 3 shows the new visit began with none.
    Tap(*Card(2)->gameObject());
    Tap(*Card(5)->gameObject());
    Step(15);
    EXPECT_EQ(Card(2)->iINDEX(), 3);
    EXPECT_EQ(Card(5)->iINDEX(), 9);
}

TEST_F(NumberCards, ASolvedDrawerTakesNoMoreTaps) {
    // The first pair makes Card1 2 and Card4 8, the second makes Card2 3 and Card5 9, and the
    // third makes Card4 5 and Card7 8. The third pair relies on the 8 that the first one left on
    // Card4.
    for (auto [a, b] : {std::pair{1, 4}, {2, 5}, {4, 7}}) {
        Tap(*Card(a)->gameObject());
        Tap(*Card(b)->gameObject());
        // Each swap must finish before the next pair, because a tap during the wait is ignored.
        Step(15);
    }
    ASSERT_TRUE(puzzle->UNLOCKED());
    // Drops the sounds of the swaps and of the solve, so the next check hears the extra tap alone.
    Heard();
    Tap(*Card(1)->gameObject());
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(puzzle->thisCard1);
}

// ---- beetle path, first board: S (-3, -1.5), A (-3, 1.5), B (0, 1.5), C (0, -1.5), E (3, -1.5).
class BeetlePath : public PuzzleRoomContent {
  protected:
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_BeetlePath");
        puzzle = dynamic_cast<game::ExPuzzle2_Maincode*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
        level = puzzle->LIST_LEVEL[0].get();
    }
    // Looks below Level1 only, so it serves the first board and not the ones shown after it.
    game::ExPuzzle2_Point* P(const std::string& name) {
        return Obj("Level1/Point_" + name)->GetComponent<game::ExPuzzle2_Point>();
    }
    // 75 frames cover the walk, the wait after the arrival and the check that ends it. Tests that
    // need a moment in between tap and step by themselves.
    void Walk(const std::string& name) {
        Tap(*P(name)->gameObject());
        Step(75);
    }
    game::ExPuzzle2_Maincode* puzzle = nullptr;
    game::ExPuzzle2_Level* level = nullptr;
};

TEST_F(BeetlePath, TapsOnTheStartAVisitedPointOrDuringAWalkOnlyPlayTheRefusal) {
    Tap(*P("S")->gameObject());
    EXPECT_EQ(Heard(), Clips{"sfx_piece_refused"});
    // An accepted tap plays the beetle's step before the hit; a refused one plays a single other
    // clip, so the sounds alone tell the two apart.
    Tap(*P("A")->gameObject());
    EXPECT_EQ(Heard(), (Clips{"sfx_beetle_step", "sfx_piece_hit"}));
    Tap(*P("B")->gameObject());  // the beetle is still walking
    EXPECT_EQ(Heard(), Clips{"sfx_piece_refused"});
    Step(75);
    // The refused tap on B left no trace, so the same point is accepted once the beetle stands
    // still.
    Walk("B");
    Heard();
    Tap(*P("A")->gameObject());
    EXPECT_EQ(Heard(), Clips{"sfx_piece_refused"});
    EXPECT_TRUE(P("A")->isChose());
    // The refusal must also leave the beetle's current point alone, not only the mark on A.
    EXPECT_EQ(level->thisBug->POINT(), P("B"));
}

TEST_F(BeetlePath, TheEndPointTappedBeforeEveryStudIsVisitedStartsTheBoardAgain) {
    Walk("A");
    Heard();
    // B and C are still unvisited. The restart comes with the tap itself: no walk to E is awaited.
    Tap(*P("E")->gameObject());
    EXPECT_EQ(Heard(), (Clips{"sfx_beetle_step", "sfx_puzzle_reset"}));
    EXPECT_FALSE(P("A")->isChose());
    // The beetle's point is S at once, while its position gets there only after the walk back,
    // hence the 90 frames before the next check.
    EXPECT_EQ(level->thisBug->POINT(), P("S"));
    Step(90);
    EXPECT_EQ(level->thisBug->vPOS(), P("S")->vPOS());
}

TEST_F(BeetlePath, ADeadEndAwayFromTheEndStartsTheBoardAgainJustAfterTheArrival) {
    // S, C, B, A visits all three studs but ends at A and not at E, so visiting everything is not
    // enough.
    Walk("C");
    Walk("B");
    Tap(*P("A")->gameObject());
    Step(40);  // arrived, the check still waits
    EXPECT_TRUE(P("B")->isChose());
    // Drains the sounds of the walk, so what is heard next comes from the delayed check.
    Heard();
    Step(35);
    EXPECT_EQ(Heard(), (Clips{"sfx_beetle_step", "sfx_puzzle_reset"}));
    EXPECT_FALSE(P("B")->isChose());
    EXPECT_FALSE(level->isFinished());
}

TEST_F(BeetlePath, ATapJustAfterAnArrivalDropsTheWaitingCheckAndTheNewWalkMarksThePointLeft) {
    Tap(*P("A")->gameObject());
    Step(40);  // arrived at A; its check still waits out its 0.3 s
    ASSERT_EQ(level->thisBug->vPOS(), P("A")->vPOS());
    // Arriving does not mark a point. The mark comes from the check after the wait, or from
    // leaving before that check has run.
    ASSERT_FALSE(P("A")->isChose());
    Heard();
    Tap(*P("B")->gameObject());
    EXPECT_EQ(Heard(), (Clips{"sfx_beetle_step", "sfx_piece_hit"}));
    EXPECT_TRUE(P("A")->isChose()) << "marked as the beetle left it";
    Step(75);
    EXPECT_TRUE(P("B")->isChose()) << "the new walk's own check ran";
    EXPECT_TRUE(Heard().empty()) << "the dropped check did not restart the board";
}

TEST_F(BeetlePath, ATapOnThePointJustReachedRestartsTheCheckAndTheBeetleStays) {
    Tap(*P("A")->gameObject());
    Step(40);
    Heard();
    // The beetle already stands on A, so there is no distance to walk; the tap still counts as a
    // move and the wait starts anew.
    Tap(*P("A")->gameObject());
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"}) << "a zero-length step starts no walk";
    EXPECT_FALSE(level->thisBug->thisMoving.isMoving);
    // 30 frames are enough for the restarted wait, since no walk comes before it.
    Step(30);
    EXPECT_TRUE(P("A")->isChose());
    EXPECT_EQ(level->thisBug->POINT(), P("A"));
    EXPECT_EQ(level->thisBug->vPOS(), P("A")->vPOS());
}

TEST_F(BeetlePath, LeavingTheRoomMidWalkKeepsTheBoardAndDropsOnlyThePendingCheck) {
    Walk("A");
    Tap(*P("B")->gameObject());
    // Ten frames leave the beetle between A and B when the room is switched off.
    Step(10);
    room->gameObject()->SetActive(false);
    Step(60);
    room->gameObject()->SetActive(true);
    // Time enough for the rest of the walk and for a check to run, so the missing mark on B below
    // means that the check is gone and not merely late.
    Step(80);
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(P("A")->isChose());
    EXPECT_EQ(level->thisBug->vPOS(), P("B")->vPOS()) << "the walk went on";
    EXPECT_FALSE(P("B")->isChose()) << "its check was dropped with the room";
    Walk("C");
    EXPECT_TRUE(P("B")->isChose()) << "marked when the beetle left it";
}

TEST_F(BeetlePath, AFinishedBoardShowsTheNextAndAResetKeepsFinishedBoardsFinished) {
    // The order matters: E is accepted as the end only after A, B and C have been visited.
    for (const char* p : {"A", "B", "C", "E"}) Walk(p);
    EXPECT_TRUE(level->isFinished());
    EXPECT_FALSE(level->gameObject()->activeSelf());
    EXPECT_TRUE(puzzle->LIST_LEVEL[1]->gameObject()->activeSelf());
    Heard();
    puzzle->ResetPuzzle();
    Clips heard = Heard();
    // The finished board plays the reset sound as well, though the checks below show that it stays
    // finished and hidden.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sfx_puzzle_reset"), 3) << "one per board";
    EXPECT_TRUE(level->isFinished());
    EXPECT_FALSE(level->gameObject()->activeSelf());
    EXPECT_TRUE(puzzle->LIST_LEVEL[1]->gameObject()->activeSelf());
    EXPECT_FALSE(puzzle->UNLOCKED());
}

// ---- sliding knobs on a 3 x 3 plate 1.6 apart: red at (2, 0), green at (0, 0), blue in the middle.
class SlidingKnobs : public PuzzleRoomContent {
  protected:
    // After opening, 30 frames run and their sounds are drained, so each test hears only what its
    // own swipes cause.
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_SlidingKnobs");
        puzzle = dynamic_cast<game::Puzzle11Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
        red = Obj("Knobs/Knob_Red");
        green = Obj("Knobs/Knob_Green");
        Step(30);
        Heard();
    }
    game::Puzzle11Code* puzzle = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* green = nullptr;
};

TEST_F(SlidingKnobs, ASwipeOffThePlateDoesNothingAndLetsTheKnobGo) {
    // Slot (0, 0) lies at (-1.6, -1.6) and y grows upwards, so a swipe down from the bottom row
    // points at no slot.
    Swipe(*green, LINK::Down);
    Step(20);
    EXPECT_TRUE(Heard().empty());
    EXPECT_NEAR(Y(green), -1.6f, 1e-4);
    EXPECT_FALSE(puzzle->thisCurrentButton);
}

TEST_F(SlidingKnobs, ASwipeIntoATakenSlotSoundsButTheKnobStays) {
    // Green moves from x = -1.6 to 0, into the slot just left of red, which the second swipe then
    // aims at.
    Swipe(*green, LINK::Right);
    Step(20);
    EXPECT_NEAR(X(green), 0.f, 1e-4);
    // Drains green's own sound, so the clip below belongs to red's blocked swipe.
    Heard();
    Swipe(*red, LINK::Left);
    Step(20);
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"});
    EXPECT_NEAR(X(red), 1.6f, 1e-4);
    EXPECT_FALSE(puzzle->thisCurrentButton);
}

TEST_F(SlidingKnobs, AKnobPickedByATapMovesWithASwipeBegunOnEmptySpace) {
    Tap(*red);
    EXPECT_EQ(puzzle->thisCurrentButton.get(), red->GetComponent<game::Puzzle11_Button>());
    engine::Vector3 s =
        room->thisRoomCamera->WorldToScreenPoint(room->transform().TransformPoint({-2.4f, 0.8f, 0}));
    // The slots lie between -1.6 and 1.6, so x = -2.4 is left of the plate and this touch picks no
    // knob. Red, chosen by the tap, goes up one slot, from -1.6 to 0.
    SwipeFrom({s.x, s.y}, LINK::Up);
    Step(20);
    EXPECT_NEAR(Y(red), 0.f, 1e-4);
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"});
}

TEST_F(SlidingKnobs, ASwipeDuringTheKnobsOwnGlideIsRefusedWithTheClipAndLetsTheKnobGo) {
    Swipe(*green, LINK::Up);
    // A swipe steps only three frames; this makes sure that the glide is still running, without
    // which the second swipe would test something else.
    ASSERT_TRUE(green->GetComponent<game::Puzzle11_Button>()->thisMovingObj.isMoving);
    Heard();
    Swipe(*green, LINK::Up);
    EXPECT_EQ(Heard(), Clips{"sfx_piece_hit"});
    EXPECT_FALSE(puzzle->thisCurrentButton);
    Step(30);
    // A second accepted swipe would have carried green on to 1.6.
    EXPECT_NEAR(Y(green), 0.f, 1e-4) << "one link only";
}

TEST_F(SlidingKnobs, ASolvedPlateIgnoresSwipesButATouchStillPicksAKnob) {
    // Solved directly instead of by play; the next line then drops whatever sound that made.
    puzzle->UNLOCKED(true);
    Heard();
    Swipe(*green, LINK::Up);
    Step(30);
    EXPECT_TRUE(Heard().empty());
    EXPECT_NEAR(Y(green), -1.6f, 1e-4);
    // On an unsolved plate a swipe ends by letting the knob go. Here the swipe is ignored as a
    // whole, so the pick made by its press is not cleared.
    EXPECT_EQ(puzzle->thisCurrentButton.get(), green->GetComponent<game::Puzzle11_Button>())
        << "the pick stays";
}

// ---- rune board on a 4 x 4 grid 1.3 apart: sun at (0, 0), moon at (1, 0), star at (3, 3).
class RuneBoard : public PuzzleRoomContent {
  protected:
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_RuneBoard");
        puzzle = dynamic_cast<game::Puzzle182Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
        star = Obj("Runes/Rune_Star");
    }
    // Waits 25 frames after the tap, so positions are read after the slide and the next arrow is
    // not pressed during it.
    void Arrow(const std::string& name) {
        Tap(*Obj("Arrows/Arrow_" + name));
        Step(25);
    }
    game::Puzzle182Code* puzzle = nullptr;
    engine::GameObject* star = nullptr;
};

TEST_F(RuneBoard, ATapOnEmptySpaceDoesNothingAndAnArrowSlidesEveryFreeRune) {
    // This point is beside slot (2, 1) at (0.65, -0.65), which holds no rune.
    TapLocal({0.6f, -0.6f});
    EXPECT_TRUE(Heard().empty());
    Arrow("Left");
    EXPECT_EQ(Heard(), (Clips{"sfx_piece_hit", "sfx_symbol_slide"}));
    // Slot i lies at -1.95 + 1.3 * i, so the star goes from 1.95 to 0.65: one slot to the left and
    // not all the way to the edge.
    EXPECT_NEAR(X(star), 0.65f, 1e-4);
    EXPECT_NEAR(X(Obj("Runes/Rune_Sun")), -1.95f, 1e-4) << "against the edge";
    EXPECT_NEAR(X(Obj("Runes/Rune_Moon")), -0.65f, 1e-4) << "blocked by the sun";
}

TEST_F(RuneBoard, AResetSendsEveryRuneBackAndOnlyTheStartSlotsStayTaken) {
    // Two slides take the star through slots (2, 3) and (1, 2), so a reset that forgot to free a
    // slot would leave one taken on the way.
    Arrow("Left");
    Arrow("DownLeft");
    puzzle->ResetPuzzle();
    Step(30);
    EXPECT_NEAR(X(star), 1.95f, 1e-4);
    EXPECT_NEAR(Y(star), 1.95f, 1e-4);
    int taken = 0;
    // Adds one for each slot that allows no rune. Three taken slots, with the start slots among
    // them, leave no stray one for the three runes.
    for (const auto& point : puzzle->LIST_POINT) taken += !point->isAllow;
    EXPECT_EQ(taken, 3);
    for (const auto& point : puzzle->LIST_RESET_POINT) EXPECT_FALSE(point->isAllow);
}

}  // namespace
