// The tile, card, beetle, knob and rune puzzle rooms as shipped: each starts unsolved, its start layout is
// proved solvable by search, and the found solution, played through taps and swipes on the room's own
// camera, solves it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/chapter1/ExPuzzle2Rules.h"
#include "game/puzzles/chapter1/ExPuzzle2_Maincode.h"
#include "game/puzzles/chapter1/Puzzle11Code.h"
#include "game/puzzles/chapter1/Puzzle11Rules.h"
#include "game/puzzles/chapter1/Puzzle12Code.h"
#include "game/puzzles/chapter1/Puzzle12Rules.h"
#include "game/puzzles/chapter1/Puzzle182Code.h"
#include "game/puzzles/chapter1/Puzzle182Rules.h"
#include "game/puzzles/chapter1/Puzzle19Code.h"
#include "game/puzzles/chapter1/Puzzle19Rules.h"
#include "game/world/PuzzleRoom.h"
#include "tests/content/puzzle_room_fixture.h"

namespace {

using game::MotionRules::LINK;
using puzzle_room_test::Graph;
using puzzle_room_test::GraphOf;
using puzzle_room_test::PuzzleRoomContent;

TEST_F(PuzzleRoomContent, TheFloorMosaicIsSolvableAndItsShortestSolutionSolvesIt) {
    Open("PuzzleRoom_TileSlide");
    auto* puzzle = dynamic_cast<game::Puzzle12Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    game::Puzzle12Rules::Grid grid;
    grid.size = puzzle->iSizeArray;
    // The faces are sized first because the marks and empty flags take their length from them.
    grid.faces.assign(grid.size * grid.size, 0);
    grid.marks.assign(grid.faces.size(), false);
    grid.empty.assign(grid.faces.size(), false);
    // This has to stop the test on a mismatch, since the loop below writes into the grid by each
    // card's own coordinates.
    ASSERT_EQ(puzzle->LIST_CARD.size(), grid.faces.size()) << "one cell per grid place";
    int empties = 0;
    for (const auto& card : puzzle->LIST_CARD) {
        // Cells are numbered row by row: on a board 3 wide, the card at x 1, y 2 goes to 2 * 3 + 1
        // = 7.
        int at = card->iY() * grid.size + card->iX();
        grid.faces[at] = card->iIndex();
        grid.marks[at] = card->isHuman;
        grid.empty[at] = card->IS_EMPTY();
        empties += card->IS_EMPTY();
    }
    EXPECT_EQ(empties, 1);
    // The rules are asked about the start layout itself, so a room shipped already solved fails
    // here and not as a puzzling empty solution.
    EXPECT_FALSE(game::Puzzle12Rules::IsSolved(grid));
    auto taps = game::Puzzle12Rules::Solve(grid);
    ASSERT_TRUE(taps.has_value()) << "the mosaic cannot be solved";
    EXPECT_GE(taps->size(), 8u) << "too easy";

    for (size_t i = 0; i < taps->size(); ++i) {
        EXPECT_FALSE(puzzle->UNLOCKED()) << "solved early, before tap " << i;
        // A tap is a cell number in the grid's row order, while ARRAY_CARD is indexed by x first:
        // on a board 3 wide, 7 becomes [1][2]. The card is looked up afresh for each tap, because
        // earlier taps may have moved the cards.
        Tap(*puzzle->ARRAY_CARD[(*taps)[i] % grid.size][(*taps)[i] / grid.size]->gameObject());
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_F(PuzzleRoomContent, TheNumberCardsAreSolvableAndTheFoundSwapsSolveThem) {
    Open("PuzzleRoom_NumberCards");
    auto* puzzle = dynamic_cast<game::Puzzle19Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    // Cards of all three groups share one running numbering. With three cards to a group, the
    // second group would hold 3, 4 and 5. The groups, the numbers and the found swaps all refer to
    // cards by this number.
    std::vector<game::Puzzel19_Card*> cards;
    std::vector<game::Puzzle19Rules::Group> groups;
    for (auto* group : {&puzzle->thisGroupCard1, &puzzle->thisGroupCard2, &puzzle->thisGroupCard3}) {
        game::Puzzle19Rules::Group g{{}, group->iSumToCorrect};
        for (const auto& card : group->ListCards) {
            // The reference is checked before it is followed; a gap in a group ends the test here.
            ASSERT_TRUE(card);
            EXPECT_TRUE(puzzle->GetSpriteIndex(card->iINDEX())) << "no picture for " << card->iINDEX();
            g.cards.push_back(static_cast<int>(cards.size()));
            cards.push_back(card.get());
        }
        groups.push_back(g);
    }
    std::vector<int> numbers;
    for (auto* card : cards) numbers.push_back(card->iINDEX());
    EXPECT_FALSE(game::Puzzle19Rules::AreAllCorrect(numbers, groups));
    auto swaps = game::Puzzle19Rules::Solve(numbers, groups);
    ASSERT_TRUE(swaps.has_value()) << "no order of the numbers meets the sums";
    // No one or two swaps solve it, so the drawer asks for some thought.
    const int n = static_cast<int>(numbers.size());
    // Each counter stands for a pair of cards, a / n and a % n: with 9 cards, 14 means cards 1 and
    // 5. A pair of equal cards changes nothing, so the loops also cover a single swap and none at
    // all. The cost grows with the fourth power of n, 6561 tries for 9 cards.
    for (int a = 0; a < n * n; ++a)
        for (int b = 0; b < n * n; ++b) {
            // Each try starts from a fresh copy, otherwise the swaps of earlier tries would pile
            // up.
            std::vector<int> tried = numbers;
            std::swap(tried[a / n], tried[a % n]);
            std::swap(tried[b / n], tried[b % n]);
            ASSERT_FALSE(game::Puzzle19Rules::AreAllCorrect(tried, groups)) << "two swaps are enough";
        }
    for (size_t i = 0; i < swaps->size(); ++i) {
        EXPECT_FALSE(puzzle->UNLOCKED()) << "solved early, before swap " << i;
        // A swap names two places in the flattened card list, and tapping one card and then the
        // other carries it out.
        auto [a, b] = (*swaps)[i];
        Tap(*cards[a]->gameObject());
        Tap(*cards[b]->gameObject());
        Step(20);  // the swap waits a quarter of a second
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_F(PuzzleRoomContent, EveryBeetleBoardHasAWinningPathAndWalkingItSolvesThePuzzle) {
    Open("PuzzleRoom_BeetlePath");
    auto* puzzle = dynamic_cast<game::ExPuzzle2_Maincode*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    ASSERT_EQ(puzzle->LIST_LEVEL.size(), 3u);
    for (size_t li = 0; li < puzzle->LIST_LEVEL.size(); ++li) {
        game::ExPuzzle2_Level* level = puzzle->LIST_LEVEL[li].get();
        // Checked on every turn of the loop, since the taps go through the room's camera to what
        // is shown. For the second and third levels this is read after the level before has been
        // finished.
        ASSERT_TRUE(level->gameObject()->activeInHierarchy()) << "level " << li + 1 << " is not shown";
        std::vector<game::ExPuzzle2Rules::Waypoint> board;
        // Points are copied in LIST_POINT order, so each number in the found path picks the same
        // point on the live level.
        for (const auto& p : level->LIST_POINT)
            board.push_back({p->vPOS(), p->isStartingPoint, p->isEndingPoint});
        auto path = game::ExPuzzle2Rules::FindPath(board);
        ASSERT_TRUE(path.has_value()) << "level " << li + 1 << " has no winning path";
        // The path is tapped from its first entry on, one point at a time. The puzzle as a whole
        // is only checked once all three levels are finished.
        for (int p : *path) {
            Tap(*level->LIST_POINT[p]->gameObject());
            Step(75);  // the walk, then the check's pauses
        }
        EXPECT_TRUE(level->isFinished()) << "level " << li + 1;
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_F(PuzzleRoomContent, TheSlidingKnobsAreSolvableAndTheFoundSwipesSolveThem) {
    Open("PuzzleRoom_SlidingKnobs");
    auto* puzzle = dynamic_cast<game::Puzzle11Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    // The graph gives each point a number, and Of turns a live point into that number, so the
    // search never handles scene objects.
    Graph g = GraphOf(puzzle->LIST_POINT);
    // Both lists run parallel to LIST_BUTTON: entry i holds where knob i stands and where it
    // belongs.
    std::vector<int> at, correct;
    for (const auto& button : puzzle->LIST_BUTTON) {
        // A knob takes its current point at run time, so this can fail even where the room's
        // references are complete; it must hold before the point is looked up in the graph.
        ASSERT_TRUE(button->thisCurrentPoint()) << button->gameObject()->name() << " found no point";
        at.push_back(g.Of(button->thisCurrentPoint()));
        correct.push_back(g.Of(button->thisCorrectPoint.get()));
    }
    auto swipes = game::Puzzle11Rules::Solve(g.graph, at, correct);
    ASSERT_TRUE(swipes.has_value()) << "the knobs cannot reach their rings";
    EXPECT_GE(swipes->size(), 4u) << "too easy";
    Step(30);  // the knobs settle on their points
    for (auto swipe : *swipes) {
        EXPECT_FALSE(puzzle->UNLOCKED());
        // The search names a knob by its place in LIST_BUTTON together with a direction. The pause
        // that follows gives the knob time to arrive before the next swipe.
        Swipe(*puzzle->LIST_BUTTON[swipe.button]->gameObject(), swipe.direction);
        Step(20);
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_F(PuzzleRoomContent, TheRuneBoardIsSolvableAndTheFoundArrowsSolveIt) {
    Open("PuzzleRoom_RuneBoard");
    auto* puzzle = dynamic_cast<game::Puzzle182Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    Graph g = GraphOf(puzzle->LIST_POINT);
    std::vector<int> at;
    // The rings go to the rules as positions, not as graph numbers like the knobs' correct points,
    // while the runes' start places are graph numbers.
    std::vector<engine::Vector2> targets;
    for (const auto& symbol : puzzle->LIST_SYMBOL) {
        at.push_back(g.Of(symbol->POINT()));
        ASSERT_TRUE(symbol->_correctPoint);
        targets.push_back(engine::Vector2(symbol->_correctPoint->transform().position().x,
                                          symbol->_correctPoint->transform().position().y));
    }
    EXPECT_FALSE(game::Puzzle182Rules::IsSolved(g.graph, at, targets));
    auto arrows = game::Puzzle182Rules::Solve(g.graph, at, targets);
    ASSERT_TRUE(arrows.has_value()) << "the runes cannot reach their rings";
    EXPECT_GE(arrows->size(), 4u) << "too easy";
    // The order must match the values of LINK, because the link is cast straight to an index: a
    // link of value 2 taps objArrow_Right. Reordering either side alone would press the wrong
    // arrows. The entries point to references, hence the double dereference at the tap.
    const engine::Ref<engine::GameObject>* byLink[8] = {
        &puzzle->objArrow_Up,       &puzzle->objArrow_Down,     &puzzle->objArrow_Right,
        &puzzle->objArrow_Left,     &puzzle->objArrow_UpLeft,   &puzzle->objArrow_UpRight,
        &puzzle->objArrow_DownLeft, &puzzle->objArrow_DownRight};
    // Unlike a knob's swipe, a step names no piece, only a direction; the arrow is the whole move.
    for (LINK link : *arrows) {
        EXPECT_FALSE(puzzle->UNLOCKED());
        Tap(**byLink[static_cast<int>(link)]);
        Step(25);
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

// Only the pieces a puzzle picks carry colliders, so a tap can never land on the board behind them.
TEST_F(PuzzleRoomContent, OnlyThePiecesAPuzzlePicksCarryColliders) {
    struct Case {
        const char* prefab;
        // The component lambdas return a pointer, which std::function turns into a bool: true when
        // the object carries that component. The rune board is told apart by its parent's name
        // instead, so renaming the Arrows object breaks this case.
        std::function<bool(const engine::GameObject&)> isPiece;
    } cases[] = {
        {"PuzzleRoom_TileSlide",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzle12_Card>(); }},
        {"PuzzleRoom_NumberCards",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzel19_Card>(); }},
        {"PuzzleRoom_BeetlePath",
         [](const engine::GameObject& o) { return o.GetComponent<game::ExPuzzle2_Point>(); }},
        {"PuzzleRoom_SlidingKnobs",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzle11_Button>(); }},
        {"PuzzleRoom_RuneBoard",
         [](const engine::GameObject& o) { return o.parent() && o.parent()->name() == "Arrows"; }},
    };
    for (const auto& c : cases) {
        Open(c.prefab);
        // Passing true takes in inactive objects too, so a collider on a hidden part is caught
        // before the room ever shows it.
        auto colliders = room->gameObject()->GetComponentsInChildren<engine::Collider2D>(true);
        // Without this check a room with no colliders at all would pass, as the loop below would
        // have nothing to test.
        EXPECT_FALSE(colliders.empty()) << c.prefab;
        for (auto* collider : colliders)
            EXPECT_TRUE(c.isPiece(*collider->gameObject()))
                << c.prefab << ": " << collider->gameObject()->Path();
        // Each room gets a clean engine. The content is mounted again after the reset and before
        // the next Open, and no pointer from this round is used past this point.
        engine::Engine::Reset();
        engine::MountContent(engine::Application::contentPath());
    }
}

}  // namespace
