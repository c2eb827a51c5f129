/*
 * Holds the rules of a walk that must visit every waypoint and finish on the end one. Decide
 * judges a single tap, IsGameOver and IsWin judge the board, and FindPath searches a private copy
 * for a full route, using Decide and IsWin so that its steps obey the same rules as taps.
 */
#include "game/puzzles/chapter1/ExPuzzle2Rules.h"

#include <algorithm>
#include <cmath>

namespace game::ExPuzzle2Rules {

bool IsOnLine(engine::Vector2 from, engine::Vector2 to) {
    engine::Vector2 d = to - from;
    float length = d.magnitude();
    // The unit direction makes the tolerance independent of distance: (0, 5) gives a smaller part
    // of 0 and (3, 3) one of about 0.71. The guard avoids dividing by zero for equal points.
    engine::Vector2 u = length > 0.00001f ? d / length : engine::Vector2{};
    return std::min(std::fabs(u.x), std::fabs(u.y)) < kLineTolerance;
}

TAP Decide(bool walkerMoving, bool isStart, bool isVisited, bool isEnd, bool anyNormalUnvisited,
           bool onLine) {
    if (walkerMoving || isStart || isVisited) return TAP::refuse;
    // Comes before the line test, so tapping the end too early resets the level even from off the
    // line.
    if (isEnd && anyNormalUnvisited) return TAP::reset_level;
    return onLine ? TAP::move : TAP::refuse;
}

bool IsGameOver(const std::vector<Waypoint>& points, engine::Vector2 walker, engine::Vector2 endPos) {
    for (const Waypoint& p : points)
        if (!p.isStart && !p.visited && IsOnLine(walker, p.pos)) return false;
    return !(engine::Vector2::Distance(walker, endPos) < kNearEnd);
}

bool IsWin(const std::vector<Waypoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const Waypoint& p) { return p.isStart || p.visited; });
}

namespace {
bool Walk(std::vector<Waypoint>& points, int at, std::vector<int>& path) {
    if (IsWin(points)) return points[at].isEnd;
    bool normalLeft = std::any_of(points.begin(), points.end(),
                                  [](const Waypoint& p) { return !p.isStart && !p.isEnd && !p.visited; });
    for (int next = 0; next < static_cast<int>(points.size()); ++next) {
        Waypoint& p = points[next];
        if (Decide(false, p.isStart, p.visited, p.isEnd, normalLeft, IsOnLine(points[at].pos, p.pos)) !=
            TAP::move)
            continue;
        p.visited = true;
        path.push_back(next);
        if (Walk(points, next, path)) return true;
        path.pop_back();
        // Undoing the visit lets the loop try the next branch on an unchanged board, and keeps
        // normalLeft correct.
        p.visited = false;
    }
    return false;
}
}  // namespace

std::optional<std::vector<int>> FindPath(const std::vector<Waypoint>& points) {
    std::vector<Waypoint> board = points;
    int start = -1, ends = 0;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        // Earlier visits are dropped, so the route is for a fresh board.
        board[i].visited = false;
        if (board[i].isStart) start = start < 0 ? i : -2;
        if (board[i].isEnd) ++ends;
    }
    if (start < 0 || ends != 1) return std::nullopt;
    std::vector<int> path;
    if (!Walk(board, start, path)) return std::nullopt;
    return path;
}

}  // namespace game::ExPuzzle2Rules
