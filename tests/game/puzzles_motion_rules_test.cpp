// The arithmetic of the motion pieces: mover steps, drag limits, whole-degree angles and grid-point links.
#include <gtest/gtest.h>

#include "game/puzzles/motion/MotionRules.h"

namespace {
namespace R = game::MotionRules;
using engine::Vector2;
using LINK = R::LINK;

// From (0, 0) to (3, 4) the distance is 5, so a step of 1 gives (3/5, 4/5) = (0.6, 0.8). In the
// (2, 2) case the distance is zero, where a plain division by it would give NaN.
TEST(MotionRules, AMoverStepLandsOnTheTargetWhenItReachesOrPassesIt) {
    struct Case {
        Vector2 from, to;
        float step;
        Vector2 want;
    } cases[] = {
        {{0, 0}, {3, 4}, 5, {3, 4}},        // exactly the rest of the way
        {{0, 0}, {3, 4}, 7, {3, 4}},        // past it
        {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}},  // one unit along the way
        {{2, 2}, {2, 2}, 0, {2, 2}},        // already there
        {{0, 0}, {1, 0}, -1, {-1, 0}},      // a negative step moves away, never snaps
    };
    for (const Case& c : cases) {
        Vector2 got = R::StepToward(c.from, c.to, c.step);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.step;
        EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.step;
    }
    // The arrival radius is bracketed between 0.009 and 0.011 so that float rounding on the edge
    // cannot decide the result.
    EXPECT_TRUE(R::HasArrived({1.0f, 1.0f}, {1.0f, 1.009f}));
    EXPECT_FALSE(R::HasArrived({1.0f, 1.0f}, {1.0f, 1.011f}));
}

TEST(MotionRules, ADragLimitHoldsAValueBetweenItsTwoEnds) {
    EXPECT_EQ(R::Limit(-3, -2, 2), -2);
    EXPECT_EQ(R::Limit(5, -2, 2), 2);
    EXPECT_EQ(R::Limit(1, -2, 2), 1);
    EXPECT_EQ(R::Limit(1e9f, R::kNoMinimum, R::kNoMaximum), 1e9f);
}

TEST(MotionRules, AnAngleBecomesWholeDegreesFromZeroTo359WithHalvesGoingToEven) {
    // Rounding halves upward would turn 2.5 into 3. 359.6 rounds to 360 and must still wrap to 0,
    // so the range has to hold after rounding too; -400 + 720 = 320.
    struct Case {
        float z;
        int want;
    } cases[] = {{-0.4f, 0}, {359.6f, 0}, {2.5f, 2}, {3.5f, 4},  {0, 0},
                 {360, 0},   {-90, 270},  {725, 5},  {-400, 320}};
    for (const Case& c : cases) EXPECT_EQ(R::AngleZ360(c.z), c.want) << c.z;
}

TEST(MotionRules, AnAngleIsCorrectOnlyWhenStrictlyNearerZeroThanTheOffset) {
    // With the offset 10, 355 lies 5 from zero going round the circle and passes, while 350 and 10
    // lie exactly 10 away and fail the strict comparison.
    struct Case {
        int angle;
        bool want;
    } cases[] = {{355, true}, {5, true}, {10, false}, {350, false}, {0, true}, {180, false}};
    for (const Case& c : cases) EXPECT_EQ(R::IsNearZeroAngle(c.angle, 10), c.want) << c.angle;
}

TEST(MotionRules, ADirectionMatchesTheStraightOrDiagonalLinkItPointsAlong) {
    const float d45 = 0.70710678f;
    struct Case {
        Vector2 d;
        LINK want;
    } cases[] = {
        {{0, 1}, LINK::Up},
        {{0, -1}, LINK::Down},
        {{1, 0}, LINK::Right},
        {{-1, 0}, LINK::Left},
        {{-d45, d45}, LINK::UpLeft},
        {{d45, d45}, LINK::UpRight},
        {{-d45, -d45}, LINK::DownLeft},
        {{d45, -d45}, LINK::DownRight},
    };
    // Each direction is held against the whole enum, so matching a second link fails as surely as
    // missing the right one. The cast relies on LINK values running from 0 to kLinkCount - 1.
    for (const Case& c : cases)
        for (int link = 0; link < R::kLinkCount; ++link)
            EXPECT_EQ(R::MatchesLink(static_cast<LINK>(link), c.d, 0.1f, 0.4f),
                      static_cast<int>(c.want) == link)
                << "direction (" << c.d.x << ", " << c.d.y << ") against link " << link;
}

TEST(MotionRules, APointOnTheSameSpotIsNoNeighbourWhateverTheTolerances) {
    // A float near 1 can still tell these two points apart, so this is not the case of equal
    // inputs, yet the direction must be the exact zero vector.
    Vector2 d = R::DirectionBetween({1, 1}, {1, 1.000001f});
    EXPECT_EQ(d, Vector2{});
    for (int link = 0; link < R::kLinkCount; ++link)
        EXPECT_FALSE(R::MatchesLink(static_cast<LINK>(link), d, 0.1f, -0.5f)) << link;
}

}  // namespace
