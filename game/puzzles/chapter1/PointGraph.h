#pragma once
#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

// A grid of points as plain data: each node's position and its eight links (another node, or -1), indexed
// by MotionRules::LINK. The sliding puzzles' rules run on it.
struct PointGraph {
    std::vector<engine::Vector2> pos;
    std::vector<std::array<int, MotionRules::kLinkCount>> links;

    int size() const { return static_cast<int>(pos.size()); }
    // The node linked from `node` in that direction; -1 for none or a node outside the graph.
    int Link(int node, MotionRules::LINK link) const {
        if (node < 0 || node >= static_cast<int>(links.size())) return -1;
        int to = links[node][static_cast<int>(link)];
        return to >= 0 && to < size() ? to : -1;
    }
};

}  // namespace game
