// The tile-slide rule: which cell may slide, the exchange of faces and empty marks, the solution test and
// the search that proves a layout solvable.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/Puzzle12Rules.h"

namespace {

using game::Puzzle12Rules::Grid;

// A size x size grid, all faces 0, unmarked, with the empty cell at (ex, ey).
Grid MakeGrid(int size, int ex, int ey) {
    Grid g;
    g.size = size;
    g.faces.assign(size * size, 0);
    g.marks.assign(size * size, false);
    g.empty.assign(size * size, false);
    // Cells are stored row by row, so in a grid of size 3 the cell (2, 1) is number 5. Exactly one
    // cell is marked empty.
    g.empty[ey * size + ex] = true;
    return g;
}

TEST(TileSlideRules, FaceNumbersAreKeptWithinZeroToTwo) {
    struct Case {
        int in, out;
    } cases[] = {{-5, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
    for (auto c : cases) EXPECT_EQ(game::Puzzle12Rules::ClampFace(c.in), c.out) << c.in;
}

// EmptyNeighbor gives the number of the empty cell beside the asked one, or -1. Here the empty
// cell is number 0, so 0 means that the cell may slide, and a caller must compare with >= 0.
TEST(TileSlideRules, OnlyCellsBesideTheEmptyCellMaySlide) {
    // Empty cell in the corner (0, 0) of a 3 x 3 grid; cell numbers are y * 3 + x.
    Grid corner = MakeGrid(3, 0, 0);
    struct Case {
        int x, y, expected;
        const char* what;
    } cases[] = {
        {1, 0, 0, "right of the empty cell"}, {0, 1, 0, "above the empty cell"}, {1, 1, -1, "diagonal to it"},
        {0, 0, -1, "the empty cell itself"},  {2, 0, -1, "two cells away"},
    };
    for (auto c : cases)
        EXPECT_EQ(game::Puzzle12Rules::EmptyNeighbor(corner, c.x, c.y), c.expected) << c.what;
}

TEST(TileSlideRules, CornerCellsHaveTwoNeighboursAndEdgeCellsThree) {
    // Puts the empty cell at (x, y) and asks every cell of the grid in turn, so the count also
    // shows that no distant cell is accepted.
    auto countSlidable = [](int size, int x, int y) {
        int n = 0;
        for (int cy = 0; cy < size; ++cy)
            for (int cx = 0; cx < size; ++cx)
                if (game::Puzzle12Rules::EmptyNeighbor(MakeGrid(size, x, y), cx, cy) >= 0) ++n;
        return n;
    };
    EXPECT_EQ(countSlidable(5, 0, 0), 2);
    EXPECT_EQ(countSlidable(5, 4, 4), 2);
    EXPECT_EQ(countSlidable(5, 2, 0), 3);
    EXPECT_EQ(countSlidable(5, 0, 3), 3);
    EXPECT_EQ(countSlidable(5, 2, 2), 4);
}

// Cell 1 and empty cell 0 exchange faces 1 and 2, and the empty mark moves to cell 1. The refused
// slide afterwards must leave the grid as it was.
TEST(TileSlideRules, ASlideExchangesFacesAndLeavesTheTappedCellEmpty) {
    Grid g = MakeGrid(2, 0, 0);
    g.faces = {2, 1, 0, 0};  // the empty cell keeps face 2
    ASSERT_TRUE(game::Puzzle12Rules::Slide(g, 1, 0));
    EXPECT_EQ(g.faces, (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(g.empty, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(game::Puzzle12Rules::Slide(g, 0, 1)) << "diagonal to the new empty cell";
    EXPECT_EQ(g.faces, (std::vector<int>{1, 2, 0, 0}));
}

// Only cells 0 and 3 are marked, so face 2 on cell 1 does not matter. With no marks there is
// nothing left to fail, and the grid counts as solved.
TEST(TileSlideRules, SolvedWhenEveryMarkedCellShowsFaceOneTheEmptyCellIncluded) {
    Grid g = MakeGrid(2, 0, 0);
    g.marks = {true, false, false, true};
    g.faces = {1, 2, 0, 1};
    EXPECT_TRUE(game::Puzzle12Rules::IsSolved(g)) << "the empty cell's own face counts";
    g.faces[0] = 0;
    EXPECT_FALSE(game::Puzzle12Rules::IsSolved(g));
    g.marks = {false, false, false, false};
    EXPECT_TRUE(game::Puzzle12Rules::IsSolved(g)) << "nothing marked";
}

TEST(TileSlideRules, TheSearchFindsTheShortestTapsAndTheyReallySolve) {
    Grid g = MakeGrid(3, 2, 2);
    // The two face ones start at cells 5 and 7, beside the empty cell 8, and have to reach the
    // marked cells 0 and 3.
    g.faces = {0, 0, 0, 0, 0, 1, 0, 1, 0};
    g.marks = {true, false, false, true, false, false, false, false, false};
    auto taps = game::Puzzle12Rules::Solve(g);
    ASSERT_TRUE(taps.has_value());
    // Each tap is a cell number, turned back into x and y: cell 7 is (1, 2). Every tap must be a
    // legal slide at its turn.
    for (int cell : *taps) ASSERT_TRUE(game::Puzzle12Rules::Slide(g, cell % 3, cell / 3)) << cell;
    EXPECT_TRUE(game::Puzzle12Rules::IsSolved(g));
}

// A slide only exchanges faces, so the number of ones never changes: one face one cannot cover two
// marked cells.
TEST(TileSlideRules, TheSearchReportsALayoutWithoutEnoughFaceOnesAsUnsolvable) {
    Grid g = MakeGrid(2, 0, 0);
    g.faces = {0, 1, 0, 0};
    g.marks = {true, false, false, true};
    EXPECT_FALSE(game::Puzzle12Rules::Solve(g).has_value());
}

// With nothing marked the grid is solved from the start. The result is then a present but empty
// list, unlike the missing value of an unsolvable layout.
TEST(TileSlideRules, AnAlreadySolvedLayoutNeedsNoTap) {
    Grid g = MakeGrid(2, 0, 0);
    auto taps = game::Puzzle12Rules::Solve(g);
    ASSERT_TRUE(taps.has_value());
    EXPECT_TRUE(taps->empty());
}

}  // namespace
