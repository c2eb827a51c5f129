/*
 * Plays the eight-arrow puzzle on plain data: a layout is a list of node indices, one per symbol,
 * and no state is kept between calls. MoveAll takes the front-most-first order from MoveOrder and
 * steps the symbols along the graph's links against an occupancy table. Solve expands each layout
 * it reaches with the same MoveAll and tests it with IsSolved, so the search obeys the move rule
 * of a single step.
 */
#include "game/puzzles/chapter1/Puzzle182Rules.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace game::Puzzle182Rules {

using MotionRules::LINK;

int NearestNode(const PointGraph& graph, engine::Vector2 from) {
    int best = -1;
    float bestDistance = 0;
    for (int node = 0; node < graph.size(); ++node) {
        float d = engine::Vector2::Distance(graph.pos[node], from);
        if (best < 0 || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

engine::Vector2 DirectionOf(LINK link) {
    switch (link) {
        case LINK::Up:
            return {0, 1};
        case LINK::Down:
            return {0, -1};
        case LINK::Right:
            return {1, 0};
        case LINK::Left:
            return {-1, 0};
        case LINK::UpLeft:
            return {-1, 1};
        case LINK::UpRight:
            return {1, 1};
        case LINK::DownLeft:
            return {-1, -1};
        case LINK::DownRight:
            return {1, -1};
    }
    return {};
}

std::optional<LINK> LinkOf(engine::Vector2 dir) {
    // Halves go to the even neighbour, as banker's rounding does.
    auto round = [](float v) { return std::nearbyint(v); };
    // A half goes to the even side: (0.5, 1) becomes (0, 1) and names Up, while (1.5, 0) becomes
    // (2, 0) and matches no link.
    engine::Vector2 r(round(dir.x), round(dir.y));
    for (int i = 0; i < MotionRules::kLinkCount; ++i) {
        LINK link = static_cast<LINK>(i);
        if ((r - DirectionOf(link)).sqrMagnitude() < 1e-10f) return link;
    }
    return std::nullopt;
}

std::vector<int> MoveOrder(const PointGraph& graph, const std::vector<int>& at, std::optional<LINK> link) {
    std::vector<int> order(at.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (!link) return order;
    // The smallest key moves first, so the key is the negated distance along the arrow. For Right,
    // symbols at x = 3 and x = 1 get -3 and -1, and the one at 3 goes first.
    auto key = [&](int symbol) {
        engine::Vector2 p =
            at[symbol] >= 0 && at[symbol] < graph.size() ? graph.pos[at[symbol]] : engine::Vector2{};
        switch (*link) {
            case LINK::Right:
                return -p.x;
            case LINK::Left:
                return p.x;
            case LINK::Up:
                return -p.y;
            case LINK::Down:
                return p.y;
            case LINK::UpRight:
                return -(p.x + p.y);
            case LINK::DownLeft:
                return p.x + p.y;
            case LINK::DownRight:
                return -(p.x - p.y);
            case LINK::UpLeft:
                return p.x - p.y;
        }
        return 0.f;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

std::vector<int> MoveAll(const PointGraph& graph, const std::vector<int>& at, std::vector<bool>& occupied,
                         std::optional<LINK> link) {
    std::vector<int> next = at;
    if (!link) return next;
    // A table shorter than the graph is padded with free points; the marks already in it stay.
    occupied.resize(graph.size(), false);
    // The order lets a row advance together. With symbols on A and B and C free beyond them, B
    // moves to C and frees its point, then A moves into it; the other way round A would find B
    // held and stay.
    for (int symbol : MoveOrder(graph, at, link)) {
        int to = graph.Link(next[symbol], *link);
        if (to < 0 || occupied[to]) continue;
        occupied[next[symbol]] = false;
        occupied[to] = true;
        next[symbol] = to;
    }
    return next;
}

bool IsSolved(const PointGraph& graph, const std::vector<int>& at,
              const std::vector<engine::Vector2>& targets) {
    // Symbols and targets pair up by list position. A symbol without a target makes the layout
    // unsolved, while surplus targets are ignored.
    for (size_t i = 0; i < at.size(); ++i) {
        if (i >= targets.size() || at[i] < 0 || at[i] >= graph.size()) return false;
        // Written as a negated less-than, so a distance that is not a number counts as not home.
        if (!(engine::Vector2::Distance(graph.pos[at[i]], targets[i]) < kHomeDistance)) return false;
    }
    return true;
}

std::optional<std::vector<LINK>> Solve(const PointGraph& graph, const std::vector<int>& at,
                                       const std::vector<engine::Vector2>& targets, size_t maxStates) {
    struct Step {
        std::vector<int> parent;
        LINK link;
        bool first;
    };
    // Serves both as the visited set and as the trail back: each layout keeps the layout and arrow
    // that first reached it. The start is marked by `first`, and its link is only a filler.
    std::map<std::vector<int>, Step> seen;
    std::deque<std::vector<int>> frontier{at};
    seen.emplace(at, Step{{}, LINK::Up, true});
    while (!frontier.empty()) {
        std::vector<int> state = frontier.front();
        frontier.pop_front();
        // Layouts leave the queue in order of move count, so the first solved one has the fewest
        // arrows. A start that is already solved gives an empty list, not nullopt.
        if (IsSolved(graph, state, targets)) {
            std::vector<LINK> arrows;
            for (auto s = state; !seen.at(s).first; s = seen.at(s).parent) arrows.push_back(seen.at(s).link);
            std::reverse(arrows.begin(), arrows.end());
            return arrows;
        }
        for (int i = 0; i < MotionRules::kLinkCount; ++i) {
            // Rebuilt for each arrow, because MoveAll changes the table it is given.
            std::vector<bool> occupied(graph.size(), false);
            for (int node : state)
                if (node >= 0) occupied[node] = true;
            std::vector<int> next = MoveAll(graph, state, occupied, static_cast<LINK>(i));
            // An arrow that moves nothing returns the same layout, which is already in the map and
            // is dropped here.
            if (seen.count(next)) continue;
            // The start counts towards the limit. Reaching it gives the same nullopt as an
            // exhausted search, so nullopt alone does not prove that no solution exists.
            if (seen.size() >= maxStates) return std::nullopt;
            seen.emplace(next, Step{state, static_cast<LINK>(i), false});
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace game::Puzzle182Rules
