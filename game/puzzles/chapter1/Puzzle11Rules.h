#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/puzzles/chapter1/PointGraph.h"

namespace game {

// The sliding-buttons rules on a point graph: where a button stands at start, a one-link move into a free
// point, the solution test and a search for a sequence of swipes.
namespace Puzzle11Rules {

// A button finds its point when it lies strictly within this distance.
inline constexpr float kPickDistance = 0.3f;

// The first node, in list order, lying strictly within 0.3 of `pos` and still free; -1 for none.
int NodeNear(const PointGraph& graph, const std::vector<bool>& occupied, engine::Vector2 pos);
// The starting node of every button, in list order: each takes its near point and occupies it.
std::vector<int> PlaceButtons(const PointGraph& graph, const std::vector<engine::Vector2>& buttonPositions);
// Every button stands on its own correct node (true for no buttons).
bool IsSolved(const std::vector<int>& at, const std::vector<int>& correct);

struct Swipe {
    int button;
    MotionRules::LINK direction;  // Up, Down, Left or Right
};
// The shortest list of swipes that solves the layout, by breadth-first search; none when unsolvable.
std::optional<std::vector<Swipe>> Solve(const PointGraph& graph, const std::vector<int>& at,
                                        const std::vector<int>& correct, size_t maxStates = 1'000'000);

}  // namespace Puzzle11Rules

}  // namespace game
