// The sliding rules on a grid of linked points: the buttons' start points, one-link moves, the arrows'
// front-most-first order, their solution tests and the searches that prove a layout solvable.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/Puzzle11Rules.h"
#include "game/puzzles/chapter1/Puzzle182Rules.h"

namespace {

using engine::Vector2;
using game::PointGraph;
using game::MotionRules::LINK;

// A w x h grid of unit-spaced points linked in all eight directions; node y * w + x sits at (x, y).
PointGraph Grid(int w, int h) {
    PointGraph g;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Points are added row by row, x running fastest, which is what makes the index
            // formula in the lambda below correct.
            g.pos.push_back({float(x), float(y)});
            std::array<int, 8> links;
            // Gives the neighbour's index, or -1 past an edge. Both coordinates are checked,
            // because the index alone would wrap: in a 3 x 2 grid the point right of node 2 would
            // come out as node 3, the start of the next row.
            auto at = [&](int dx, int dy) {
                int nx = x + dx, ny = y + dy;
                return nx >= 0 && ny >= 0 && nx < w && ny < h ? ny * w + nx : -1;
            };
            // The array starts uninitialised, so all eight directions have to be assigned here.
            links[int(LINK::Up)] = at(0, 1);
            links[int(LINK::Down)] = at(0, -1);
            links[int(LINK::Right)] = at(1, 0);
            links[int(LINK::Left)] = at(-1, 0);
            links[int(LINK::UpLeft)] = at(-1, 1);
            links[int(LINK::UpRight)] = at(1, 1);
            links[int(LINK::DownLeft)] = at(-1, -1);
            links[int(LINK::DownRight)] = at(1, -1);
            g.links.push_back(links);
        }
    return g;
}

TEST(SlidingButtonsRules, AButtonTakesTheFirstFreePointStrictlyWithinPointThree) {
    PointGraph g = Grid(3, 1);
    // Buttons are served in list order. The first lies about 0.14 from point 0 and takes it; the
    // second is near that same point only and gets -1. The fourth is 0.29 from point 1 and fits.
    auto at = game::Puzzle11Rules::PlaceButtons(g, {{0.1f, 0.1f}, {0.05f, 0}, {2, 0.3f}, {1.29f, 0}});
    EXPECT_EQ(at, (std::vector<int>{0, -1, -1, 1})) << "second finds its point taken; third is 0.3 away";
}

// Compares button by button, so the right points held by the wrong buttons do not count. With no
// buttons at all the puzzle is solved.
TEST(SlidingButtonsRules, SolvedWhenEveryButtonStandsOnItsOwnPoint) {
    EXPECT_TRUE(game::Puzzle11Rules::IsSolved({}, {}));
    EXPECT_TRUE(game::Puzzle11Rules::IsSolved({2, 0}, {2, 0}));
    EXPECT_FALSE(game::Puzzle11Rules::IsSolved({0, 2}, {2, 0}));
    EXPECT_FALSE(game::Puzzle11Rules::IsSolved({-1}, {-1})) << "a button without a point never counts";
}

TEST(SlidingButtonsRules, TheSearchFindsSwipesThatGoAroundBlockingButtons) {
    PointGraph g = Grid(3, 2);
    std::vector<int> at = {0, 2}, correct = {2, 0};  // two buttons swap ends of the bottom row
    auto swipes = game::Puzzle11Rules::Solve(g, at, correct);
    ASSERT_TRUE(swipes.has_value());
    // Replays the swipes one at a time and updates the positions as it goes, so each move is
    // judged against where the buttons stand at that moment.
    for (auto s : *swipes) {
        int to = g.Link(at[s.button], s.direction);
        ASSERT_GE(to, 0);
        ASSERT_TRUE(std::find(at.begin(), at.end(), to) == at.end()) << "moved into an occupied point";
        ASSERT_NE(int(s.direction), int(LINK::UpLeft));
        at[s.button] = to;
    }
    EXPECT_EQ(at, correct);
    PointGraph row = Grid(2, 1);
    // Two buttons fill both points of the row, so there is no free point for either to move to.
    EXPECT_FALSE(game::Puzzle11Rules::Solve(row, {0, 1}, {1, 0}).has_value()) << "no room to pass";
}

// Each component is rounded to a whole number and the pair must then name one of the eight
// neighbours. (0.5, 1) becomes (0, 1), which is Up; rounding halves away from zero would make it
// UpRight. 1.5 becomes 2 and names no link, nor does (0, 0).
TEST(ArrowSymbolRules, ArrowDirectionsRoundHalvesToEven) {
    struct Case {
        Vector2 dir;
        std::optional<LINK> link;
    } cases[] = {
        {{1, 0}, LINK::Right},     {{-1, 1}, LINK::UpLeft},   {{0.6f, -0.6f}, LINK::DownRight},
        {{0.5f, 1}, LINK::Up},     {{1.5f, 0}, std::nullopt}, {{0, 0}, std::nullopt},
        {{-0.5f, -1}, LINK::Down}, {{2, 2}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::Puzzle182Rules::LinkOf(c.dir), c.link) << c.dir.x << "," << c.dir.y;
}

TEST(ArrowSymbolRules, TheFrontMostSymbolMovesFirstSoARowMovesTogether) {
    PointGraph g = Grid(4, 1);
    std::vector<bool> occupied(4, false);
    occupied[0] = occupied[1] = occupied[2] = true;
    // Symbol 2 goes to point 3 first, which frees point 2 for symbol 1, and so on. Started from
    // the back, symbol 0 would find point 1 taken. The result is indexed by symbol, not by order
    // of movement.
    auto moved = game::Puzzle182Rules::MoveAll(g, {0, 1, 2}, occupied, LINK::Right);
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 3}));
    // The table is passed on without being refilled, so it must by now mark points 1, 2 and 3;
    // with the old marks point 3 would look free and the symbol at 2 would move onto it.
    auto blocked = game::Puzzle182Rules::MoveAll(g, {1, 2, 3}, occupied, LINK::Right);
    EXPECT_EQ(blocked, (std::vector<int>{1, 2, 3})) << "no free point ahead: none moves";
}

TEST(ArrowSymbolRules, ADiagonalRowMovesTogetherWhateverItsListOrder) {
    PointGraph g = Grid(3, 3);
    // Symbols at (2, 0) and (1, 1) on one up-left line, with (0, 2) free ahead of the front one.
    for (std::vector<int> at : {std::vector<int>{2, 4}, std::vector<int>{4, 2}}) {
        std::vector<bool> occupied(9, false);
        for (int n : at) occupied[n] = true;
        auto moved = game::Puzzle182Rules::MoveAll(g, at, occupied, LINK::UpLeft);
        // Node 4 is the front one and goes to 6, then node 2 follows to 4. The expected list keeps
        // the order of the input, so it flips with it.
        std::vector<int> expected = at[0] == 2 ? std::vector<int>{4, 6} : std::vector<int>{6, 4};
        EXPECT_EQ(moved, expected);
    }
}

TEST(ArrowSymbolRules, TheOrderTableSortsByTheDirectionsKeyAndKeepsTiesInListOrder) {
    PointGraph g = Grid(3, 3);
    std::vector<int> at = {0, 4, 8, 2};  // (0,0), (1,1), (2,2), (2,0)
    // Larger x goes first: symbols 2 and 3 both have x = 2 and keep their list order, then come 1
    // and 0. Down takes smaller y first.
    EXPECT_EQ(game::Puzzle182Rules::MoveOrder(g, at, LINK::Right), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(game::Puzzle182Rules::MoveOrder(g, at, LINK::Down), (std::vector<int>{0, 3, 1, 2}));
    // The diagonal key here is x + y, giving 0, 2, 4 and 2, so symbol 2 leads and 1 and 3 tie. For
    // DownRight it is x - y, where only symbol 3 differs from 0.
    EXPECT_EQ(game::Puzzle182Rules::MoveOrder(g, at, LINK::UpRight), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_EQ(game::Puzzle182Rules::MoveOrder(g, at, LINK::DownRight), (std::vector<int>{3, 0, 1, 2}));
    // Without a direction there is no key, and the list order stands.
    EXPECT_EQ(game::Puzzle182Rules::MoveOrder(g, at, std::nullopt), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ArrowSymbolRules, SolvedWhenEverySymbolLiesStrictlyWithinPointOneFiveOfItsTarget) {
    PointGraph g = Grid(2, 1);
    EXPECT_TRUE(game::Puzzle182Rules::IsSolved(g, {0, 1}, {{0.1f, 0}, {1, 0.14f}}));
    EXPECT_FALSE(game::Puzzle182Rules::IsSolved(g, {0, 1}, {{0, 0}, {1, 0.15f}}));
    // Both targets are covered, but each by the other's symbol; targets belong to symbols by
    // position in the list.
    EXPECT_FALSE(game::Puzzle182Rules::IsSolved(g, {1, 0}, {{0, 0}, {1, 0}}));
}

TEST(ArrowSymbolRules, TheSearchFindsArrowsThatBringEverySymbolHome) {
    PointGraph g = Grid(3, 3);
    std::vector<int> at = {0, 1};
    // The second symbol starts one point right of the first and must end one point left of it.
    // Every arrow moves both, so the search has to use edges and blocking to hold one back.
    std::vector<Vector2> targets = {{2, 2}, {1, 2}};
    auto arrows = game::Puzzle182Rules::Solve(g, at, targets);
    ASSERT_TRUE(arrows.has_value());
    for (LINK link : *arrows) {
        // Rebuilt from the current positions for every arrow, so each move starts from exact
        // marks.
        std::vector<bool> occupied(9, false);
        for (int n : at) occupied[n] = true;
        at = game::Puzzle182Rules::MoveAll(g, at, occupied, link);
    }
    EXPECT_TRUE(game::Puzzle182Rules::IsSolved(g, at, targets));
    EXPECT_FALSE(game::Puzzle182Rules::Solve(g, {0}, {{5, 5}}).has_value()) << "target off the grid";
}

}  // namespace
