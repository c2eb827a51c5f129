/*
 * Models the sliding buttons on plain data, where a state is a list holding the node of each
 * button. PlaceButtons builds the first state from positions, IsSolved compares a state with the
 * target nodes, and Solve searches breadth-first from one to the other.
 */
#include "game/puzzles/chapter1/Puzzle11Rules.h"

#include <algorithm>
#include <deque>
#include <map>

namespace game::Puzzle11Rules {

int NodeNear(const PointGraph& graph, const std::vector<bool>& occupied, engine::Vector2 pos) {
    for (int node = 0; node < graph.size(); ++node)
        if (engine::Vector2::Distance(graph.pos[node], pos) < kPickDistance)
            return node < static_cast<int>(occupied.size()) && occupied[node] ? -1 : node;
    return -1;
}

std::vector<int> PlaceButtons(const PointGraph& graph, const std::vector<engine::Vector2>& buttonPositions) {
    std::vector<bool> occupied(graph.size(), false);
    std::vector<int> at;
    for (engine::Vector2 pos : buttonPositions) {
        int node = NodeNear(graph, occupied, pos);
        // Earlier buttons claim their node first: two buttons at node 3 give {3, -1}. The -1 is
        // still stored, so that entry i stays with button i.
        if (node >= 0) occupied[node] = true;
        at.push_back(node);
    }
    return at;
}

bool IsSolved(const std::vector<int>& at, const std::vector<int>& correct) {
    for (size_t i = 0; i < at.size(); ++i)
        if (i >= correct.size() || at[i] < 0 || at[i] != correct[i]) return false;
    return true;
}

// States are visited in order of swipe count, so the first solved one gives a shortest list; it is
// empty when the start is already solved.
std::optional<std::vector<Swipe>> Solve(const PointGraph& graph, const std::vector<int>& at,
                                        const std::vector<int>& correct, size_t maxStates) {
    using MotionRules::LINK;
    const LINK directions[4] = {LINK::Up, LINK::Down, LINK::Left, LINK::Right};
    struct Step {
        std::vector<int> parent;
        Swipe swipe;
        bool first;
    };
    std::map<std::vector<int>, Step> seen;
    std::deque<std::vector<int>> frontier{at};
    // The start is the only entry flagged as first, which is what stops the walk back along the
    // parents.
    seen.emplace(at, Step{{}, {}, true});
    while (!frontier.empty()) {
        // This has to be a copy, because pop_front destroys the element it came from.
        std::vector<int> state = frontier.front();
        frontier.pop_front();
        if (IsSolved(state, correct)) {
            std::vector<Swipe> swipes;
            // Parents lead from the solved state to the start, so the swipes are collected last to
            // first and then reversed.
            for (auto s = state; !seen.at(s).first; s = seen.at(s).parent) swipes.push_back(seen.at(s).swipe);
            std::reverse(swipes.begin(), swipes.end());
            return swipes;
        }
        for (int button = 0; button < static_cast<int>(state.size()); ++button)
            for (LINK direction : directions) {
                int to = graph.Link(state[button], direction);
                // A button moves only onto a node that no button holds. One at -1 has no links and
                // so never moves, which means a state containing it cannot be solved.
                if (to < 0 || std::find(state.begin(), state.end(), to) != state.end()) continue;
                std::vector<int> next = state;
                next[button] = to;
                if (seen.count(next)) continue;
                // No result can also mean that the limit was reached, so it does not prove the
                // board unsolvable. The start state counts toward maxStates.
                if (seen.size() >= maxStates) return std::nullopt;
                seen.emplace(next, Step{state, {button, direction}, false});
                frontier.push_back(next);
            }
    }
    return std::nullopt;
}

}  // namespace game::Puzzle11Rules
