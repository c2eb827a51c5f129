/*
 * Plays the tile-slide game on plain vectors. Slide is the one move, IsSolved the goal, and Solve
 * joins them in a breadth-first search. The search packs each layout into a string so that visited
 * ones can be hashed, and unpacks it into a single working grid. Marks never change during play,
 * so they stay out of the key.
 */
#include "game/puzzles/chapter1/Puzzle12Rules.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace game::Puzzle12Rules {

int ClampFace(int face) {
    return std::clamp(face, 0, 2);
}

std::vector<std::pair<int, int>> Neighbors(int size, int x, int y) {
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<std::pair<int, int>> cells;
    for (const auto& step : steps) {
        int nx = x + step[0], ny = y + step[1];
        if (nx >= 0 && ny >= 0 && nx < size && ny < size) cells.emplace_back(nx, ny);
    }
    return cells;
}

int EmptyNeighbor(const Grid& grid, int x, int y) {
    for (auto [nx, ny] : Neighbors(grid.size, x, y)) {
        // With size 3, cell (2, 1) is number 1 * 3 + 2 = 5.
        int cell = ny * grid.size + nx;
        if (cell < static_cast<int>(grid.empty.size()) && grid.empty[cell]) return cell;
    }
    return -1;
}

bool IsCellCorrect(bool mark, int face) {
    return !mark || face == 1;
}

bool IsSolved(const Grid& grid) {
    for (size_t i = 0; i < grid.faces.size(); ++i)
        if (!IsCellCorrect(i < grid.marks.size() && grid.marks[i], grid.faces[i])) return false;
    return true;
}

bool Slide(Grid& grid, int x, int y) {
    int cell = y * grid.size + x;
    // Needed before the neighbour lookup: a tap on (-1, 0) would otherwise find (0, 0) as a cell
    // beside it.
    if (x < 0 || y < 0 || x >= grid.size || y >= grid.size) return false;
    int hole = EmptyNeighbor(grid, x, y);
    if (hole < 0) return false;
    std::swap(grid.faces[cell], grid.faces[hole]);
    // vector<bool> hands out bit proxies instead of bool references, so the flags are exchanged
    // through a copy, not with std::swap as the faces are.
    bool wasEmpty = grid.empty[cell];
    grid.empty[cell] = grid.empty[hole];
    grid.empty[hole] = wasEmpty;
    return true;
}

namespace {
// One character per cell: its face and whether it is empty.
std::string KeyOf(const Grid& grid) {
    std::string key(grid.faces.size(), '\0');
    // Face 2 on the empty cell gives 2 * 2 + 1 = 5; Apply gets the face back as 5 / 2 = 2 and the
    // flag as 5 % 2 = 1.
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>(grid.faces[i] * 2 + (grid.empty[i] ? 1 : 0));
    return key;
}
void Apply(Grid& grid, const std::string& key) {
    for (size_t i = 0; i < key.size(); ++i) {
        grid.faces[i] = key[i] / 2;
        grid.empty[i] = key[i] % 2;
    }
}
}  // namespace

std::optional<std::vector<int>> Solve(const Grid& start, size_t maxStates) {
    if (start.size <= 0 || start.faces.size() != static_cast<size_t>(start.size * start.size) ||
        start.empty.size() != start.faces.size())
        return std::nullopt;
    struct Step {
        std::string parent;
        int tap;
    };
    std::unordered_map<std::string, Step> seen;
    std::deque<std::string> frontier;
    std::string first = KeyOf(start);
    // Tap -1 marks the start layout and ends the walk back through the parents. A start that is
    // already solved therefore gives an empty list, not nullopt.
    seen.emplace(first, Step{"", -1});
    frontier.push_back(first);
    Grid work = start;
    while (!frontier.empty()) {
        std::string key = frontier.front();
        frontier.pop_front();
        Apply(work, key);
        if (IsSolved(work)) {
            std::vector<int> taps;
            for (std::string at = key; seen.at(at).tap >= 0; at = seen.at(at).parent)
                taps.push_back(seen.at(at).tap);
            std::reverse(taps.begin(), taps.end());
            return taps;
        }
        for (int cell = 0; cell < start.size * start.size; ++cell) {
            // A successful Slide has changed the working grid, so every tap is tried from the
            // popped layout again.
            Apply(work, key);
            if (!Slide(work, cell % start.size, cell / start.size)) continue;
            std::string next = KeyOf(work);
            // Layouts are reached in order of tap count, so the first path to one is a shortest
            // and later ones are dropped.
            if (seen.count(next)) continue;
            if (seen.size() >= maxStates) return std::nullopt;
            seen.emplace(next, Step{key, cell});
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace game::Puzzle12Rules
