#pragma once
#include <optional>
#include <utility>
#include <vector>

namespace game {

// The tile-slide rule on a plain grid, so moves, the solution test and the solvability search can be
// checked with tables and run over the authored start layout.
namespace Puzzle12Rules {

// Cells are stored row by row: cell (x, y) sits at y * size + x.
struct Grid {
    int size = 0;
    std::vector<int> faces;   // the face number of each cell, 0..2 (the empty cell keeps one too)
    std::vector<bool> marks;  // the cell must end showing face 1
    std::vector<bool> empty;  // the cell is the empty one
};

// Face numbers are kept within 0..2.
int ClampFace(int face);
// The cells beside (x, y) inside a size x size grid, in the order a tap looks at them: left, right, below,
// above.
std::vector<std::pair<int, int>> Neighbors(int size, int x, int y);
// The empty neighbour of cell (x, y), looked for left, right, below, above; -1 when there is none.
int EmptyNeighbor(const Grid& grid, int x, int y);
// A cell is correct when it is unmarked or shows face 1.
bool IsCellCorrect(bool mark, int face);
bool IsSolved(const Grid& grid);
// A tap on (x, y): slides its face into the empty neighbour and leaves it empty. False when refused.
bool Slide(Grid& grid, int x, int y);
// The shortest list of cell taps (cell numbers) that solves the grid, found by breadth-first search; none
// when no solution lies within `maxStates` explored layouts.
std::optional<std::vector<int>> Solve(const Grid& start, size_t maxStates = 2'000'000);

}  // namespace Puzzle12Rules

}  // namespace game
