#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

namespace game {

// The line-path rules on plain positions: the line test, the decision on a tapped waypoint, the dead-end and
// win tests and a search for a winning order of taps.
namespace ExPuzzle2Rules {

// How close to an axis a step must run: the smaller component of its unit direction lies below this.
inline constexpr float kLineTolerance = 0.02f;
// A walker stuck this near the end point is not at a dead end.
inline constexpr float kNearEnd = 0.5f;

// Whether a step from `from` to `to` runs along the horizontal or vertical axis (a zero step does).
bool IsOnLine(engine::Vector2 from, engine::Vector2 to);

enum class TAP { refuse, reset_level, move };
// What a tap on a waypoint does, in the order the level asks.
TAP Decide(bool walkerMoving, bool isStart, bool isVisited, bool isEnd, bool anyNormalUnvisited, bool onLine);

struct Waypoint {
    engine::Vector2 pos;
    bool isStart = false;
    bool isEnd = false;
    bool visited = false;
};
// No waypoint that is neither the start nor visited lies on a line with the walker, and the walker stands
// away from the end point.
bool IsGameOver(const std::vector<Waypoint>& points, engine::Vector2 walker, engine::Vector2 endPos);
// Every waypoint is the start or visited.
bool IsWin(const std::vector<Waypoint>& points);

// A list of waypoint positions to tap, in order, that visits every waypoint from the start and ends on the
// end point; none when the board has no such path.
std::optional<std::vector<int>> FindPath(const std::vector<Waypoint>& points);

}  // namespace ExPuzzle2Rules

}  // namespace game
