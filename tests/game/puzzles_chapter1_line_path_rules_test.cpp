// The line-path rules: the axis test, the decision on a tapped waypoint, dead ends, the win and the search
// for a winning order of taps.
#include <gtest/gtest.h>

#include <cmath>

#include "game/puzzles/chapter1/ExPuzzle2Rules.h"

namespace {

namespace R = game::ExPuzzle2Rules;
using engine::Vector2;

// Turns an angle and a length into a step from the origin: 90 degrees and length 2 give about (0,
// 2).
Vector2 AtDegrees(float degrees, float length) {
    float r = degrees * 3.14159265f / 180.f;
    return {std::cos(r) * length, std::sin(r) * length};
}

// The limit must lie between 1.0 and 1.2 degrees and does not depend on the length of the step. A
// step of no length has no direction and still counts as a line.
TEST(LinePathRules, AStepCountsAsALineWithinAboutOneDegreeOfAnAxis) {
    struct Case {
        Vector2 from, to;
        bool onLine;
        const char* what;
    } cases[] = {
        {{0, 0}, {5, 0}, true, "horizontal"},
        {{1, 1}, {1, -7}, true, "vertical, any length"},
        {{0, 0}, AtDegrees(1.0f, 3), true, "1 degree off"},
        {{0, 0}, AtDegrees(1.2f, 3), false, "1.2 degrees off"},
        {{0, 0}, AtDegrees(91.0f, 2), true, "1 degree off the vertical"},
        {{0, 0}, {1, 1}, false, "diagonal"},
        {{2, 2}, {2, 2}, true, "zero-length step"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(R::IsOnLine(c.from, c.to), c.onLine) << c.what;
        // Swapping the ends must not change the answer, so a path can be walked either way.
        EXPECT_EQ(R::IsOnLine(c.to, c.from), c.onLine) << c.what << ", reversed";
    }
}

// The rows fix which check wins. Moving, start and visited refuse first. An end point tapped while
// normal points remain resets the level whether or not it is on a line. Only then does the line
// decide between a move and a refusal.
TEST(LinePathRules, ATapIsRefusedResetsOrMovesInTheLevelsOrder) {
    using R::TAP;
    struct Case {
        bool moving, start, visited, end, normalLeft, onLine;
        TAP result;
        const char* what;
    } cases[] = {
        {true, false, false, false, true, true, TAP::refuse, "walker still moving"},
        {false, true, false, false, true, true, TAP::refuse, "the start point"},
        {false, false, true, false, true, true, TAP::refuse, "a visited point"},
        {false, false, false, true, true, true, TAP::reset_level, "end point too early, even on a line"},
        {false, false, false, true, true, false, TAP::reset_level, "end point too early, off line"},
        {false, false, false, true, false, true, TAP::move, "end point last"},
        {false, false, false, false, true, true, TAP::move, "normal point on a line"},
        {false, false, false, false, true, false, TAP::refuse, "normal point off line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::Decide(c.moving, c.start, c.visited, c.end, c.normalLeft, c.onLine), c.result) << c.what;
}

TEST(LinePathRules, ADeadEndIsNoOpenPointOnALineAwayFromTheEnd) {
    std::vector<R::Waypoint> points = {
        {{0, 0}, true, false, true},
        {{2, 0}, false, false, true},
        {{2, 2}, false, false, false},
        {{2, 5}, false, true, false},
    };
    EXPECT_FALSE(R::IsGameOver(points, {2, 0}, {2, 5})) << "(2, 2) is straight above";
    // With (2, 2) visited the end point is the only one left, and it lies straight above the
    // walker at x = 2, so a move remains.
    points[2].visited = true;
    EXPECT_FALSE(R::IsGameOver(points, {2, 2}, {2, 5})) << "the unvisited end point counts";
    // Moved to (4, 4), the end is diagonal to the walker at (2, 2), and no other point is open: a
    // dead end.
    points[3].pos = {4, 4};
    EXPECT_TRUE(R::IsGameOver(points, {2, 2}, {4, 4}));
    points[3].visited = true;
    // With every point visited no move is left, but the walker is only about 0.36 from the end, so
    // this is an arrival and not a dead end.
    EXPECT_FALSE(R::IsGameOver(points, {4.3f, 4.2f}, {4, 4})) << "standing near the end point";
    EXPECT_TRUE(R::IsWin(points));
    points[1].visited = false;
    EXPECT_FALSE(R::IsWin(points));
}

TEST(LinePathRules, TheSearchFindsAPathThatVisitsEveryPointAndEndsOnTheEnd) {
    // A U-shaped board: start bottom-left, end bottom-right; the straight way along the bottom is a trap.
    std::vector<R::Waypoint> points = {
        {{0, 0}, true, false}, {{0, 2}, false, false}, {{2, 2}, false, false},
        {{2, 0}, false, true}, {{1, 2}, false, false},
    };
    // The only winning order is 1, 4, 2, 3: up to (0, 2), right through (1, 2) to (2, 2), then
    // down to the end. The path leaves out the start, hence four taps for five points.
    auto path = R::FindPath(points);
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 4u);
    EXPECT_EQ(path->back(), 3);
    Vector2 walker = points[0].pos;
    // Replays the taps from the start, measuring each step from the point reached before it.
    for (int p : *path) {
        EXPECT_TRUE(R::IsOnLine(walker, points[p].pos));
        walker = points[p].pos;
    }
}

// (3, 3) shares no x or y with the other two points, so it can never be reached. In the second
// board no point is marked as the end, so no path can finish. Both give an empty optional.
TEST(LinePathRules, TheSearchReportsBoardsWithoutAWinningPath) {
    std::vector<R::Waypoint> island = {{{0, 0}, true, false}, {{3, 3}, false, false}, {{0, 5}, false, true}};
    EXPECT_FALSE(R::FindPath(island).has_value()) << "a point on no line with any other";
    std::vector<R::Waypoint> noEnd = {{{0, 0}, true, false}, {{0, 1}, false, false}};
    EXPECT_FALSE(R::FindPath(noEnd).has_value());
}

}  // namespace
