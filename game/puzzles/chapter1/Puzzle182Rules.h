#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/puzzles/chapter1/PointGraph.h"

namespace game {

// The eight-arrow rules on a point graph: the arrow's direction, the front-most-first order, one move of
// every symbol, the solution test and a search for a sequence of arrows.
namespace Puzzle182Rules {

// A symbol counts as home when it lies strictly within this distance of its target.
inline constexpr float kHomeDistance = 0.15f;

// The nearest node (the earlier on a tie); -1 for an empty graph.
int NearestNode(const PointGraph& graph, engine::Vector2 from);
// The link named by a direction after rounding each component (halves to even); none for anything else.
std::optional<MotionRules::LINK> LinkOf(engine::Vector2 dir);
// The unit direction of an arrow link.
engine::Vector2 DirectionOf(MotionRules::LINK link);
// The symbols' positions in the list, front-most along the direction first (a stable order).
std::vector<int> MoveOrder(const PointGraph& graph, const std::vector<int>& at,
                           std::optional<MotionRules::LINK> link);
// Every symbol moves at most one link, front-most first, into a point no symbol holds; returns the new
// nodes. `occupied` is the points' occupancy, updated in place.
std::vector<int> MoveAll(const PointGraph& graph, const std::vector<int>& at, std::vector<bool>& occupied,
                         std::optional<MotionRules::LINK> link);
// Every symbol's node lies within 0.15 of its target.
bool IsSolved(const PointGraph& graph, const std::vector<int>& at,
              const std::vector<engine::Vector2>& targets);
// The shortest list of arrows that solves the layout, by breadth-first search; none when unsolvable.
std::optional<std::vector<MotionRules::LINK>> Solve(const PointGraph& graph, const std::vector<int>& at,
                                                    const std::vector<engine::Vector2>& targets,
                                                    size_t maxStates = 1'000'000);

}  // namespace Puzzle182Rules

}  // namespace game
