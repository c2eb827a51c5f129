// The gear-train rules: meshing at the tolerance's edge, the peg a gear takes, the driven speed, the drive
// rule spreading and stopping along a train frame by frame, and the search for where loose gears go.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/Puzzle181Rules.h"

namespace {

namespace R = game::Puzzle181Rules;
using engine::Vector2;
using R::Gear;

TEST(GearTrainRules, GearsMeshWhenTheirCentreDistanceMissesTheRadiiSumByLessThanTheTolerance) {
    struct Case {
        float distance;
        bool meshes;
    } cases[] = {
        {2.0f, true}, {2.1f, true}, {1.9f, true}, {2.109f, true}, {2.12f, false}, {1.88f, false}, {0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::Meshes({0, 0}, 1.2f, {c.distance, 0}, 0.8f, 0.11f), c.meshes) << c.distance;
    // Exactly the tolerance apart, in numbers that floats hold exactly.
    EXPECT_FALSE(R::Meshes({0, 0}, 1, {2.5f, 0}, 1, 0.5f));
    EXPECT_TRUE(R::Meshes({0, 0}, 0.05f, {0, 0}, 0.05f, 0.11f)) << "a tiny gear meshes with itself";
    EXPECT_FALSE(R::Meshes({0, 0}, 1, {0, 0}, 1, 0.11f));
}

TEST(GearTrainRules, AGearTakesTheFirstPegWithinReachIncludingItsEdge) {
    std::vector<Vector2> pegs = {{0, 0}, {0.3f, 0}, {5, 5}};
    struct Case {
        Vector2 from;
        int peg;
    } cases[] = {
        {{0.2f, 0}, 0},   // exactly 0.2: taken
        {{0.25f, 0}, 1},  // nearer to peg 1 only
        {{0.15f, 0}, 0},  // both within reach: the first in the list
        {{5, 5.21f}, -1}, {{2, 2}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(R::PegAt(pegs, c.from), c.peg) << c.from.x << "," << c.from.y;
}

TEST(GearTrainRules, ADrivenGearTurnsTheOtherWayAtTheInverseRatioOfTheRadii) {
    struct Case {
        float driverSpeed, driverRadius, radius, speed;
    } cases[] = {
        {90, 1, 1, -90},
        {90, 1, 0.5f, -180},
        {-60, 0.6f, 1.2f, 30},
        {45, 1, 0, 0},  // no radius: stands still
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(R::DrivenSpeed(c.driverSpeed, c.driverRadius, c.radius), c.speed) << c.radius;
}

// A starting gear off the pegs at the origin and three gears in a row on pegs: 0 - 1 - 2 - 3.
std::vector<Gear> Row() {
    return {{{0, 0}, 1, false, true, 60},
            {{2, 0}, 1, true, false, 0},
            {{3.5f, 0}, 0.5f, true, false, 0},
            {{5, 0}, 1, true, false, 0}};
}

TEST(GearTrainRules, TurningSpreadsAlongATrainAndStopsWhenALinkIsLifted) {
    std::vector<Gear> gears = Row();
    R::Step(gears, 0.11f);
    // Each gear sees what the earlier ones did this frame, so a train in list order turns in one frame.
    EXPECT_TRUE(gears[3].turning);
    EXPECT_FLOAT_EQ(gears[1].speed, -60);
    EXPECT_FLOAT_EQ(gears[2].speed, 120);
    EXPECT_FLOAT_EQ(gears[3].speed, -60);

    gears[2].onPeg = false;  // lifted: it keeps its state, but its driver no longer matters
    gears[2].turning = false;
    R::Step(gears, 0.11f);
    EXPECT_FALSE(gears[3].turning);
    EXPECT_TRUE(gears[1].turning);
}

TEST(GearTrainRules, TurningSpreadsOneLinkAFrameWhereTheListRunsAgainstTheTrain) {
    std::vector<Gear> row = Row();
    // The middle gear comes before its driver in the list, so it sees the driver's turning a frame late.
    std::vector<Gear> gears = {row[0], row[2], row[1], row[3]};
    R::Step(gears, 0.11f);
    EXPECT_TRUE(gears[2].turning);
    EXPECT_FALSE(gears[1].turning);
    EXPECT_FALSE(gears[3].turning);
    R::Step(gears, 0.11f);
    EXPECT_TRUE(gears[1].turning);
    EXPECT_TRUE(gears[3].turning);
    EXPECT_TRUE(R::Settle(gears, 0.11f));
}

TEST(GearTrainRules, AMiddleGearListedAfterTheFarEndFollowsItAndTheTrainNeverTurns) {
    std::vector<Gear> row = Row();
    std::vector<Gear> gears = {row[0], row[3], row[2], row[1]};
    EXPECT_TRUE(R::Settle(gears, 0.11f));
    EXPECT_TRUE(gears[3].turning);
    EXPECT_FALSE(gears[2].turning);
    EXPECT_FALSE(gears[1].turning);
}

TEST(GearTrainRules, AGearFollowsTheEarlierOfTwoMeshingGearsEvenWhenThatOneStandsStill) {
    // Gear 2 meshes with the still gear 1 (earlier) and with the turning starting gear 3.
    std::vector<Gear> gears = {{{-10, 0}, 1, false, true, 60},
                               {{0, 2}, 1, false, false, 0},
                               {{0, 0}, 1, true, false, 0},
                               {{2, 0}, 1, false, true, 60}};
    R::Settle(gears, 0.11f);
    EXPECT_FALSE(gears[2].turning);
    EXPECT_EQ(R::DriverOf(gears, 2, 0.11f), 1);
}

TEST(GearTrainRules, AGearOffThePegsNeverTurnsEvenTouchingATurningGear) {
    std::vector<Gear> gears = Row();
    gears[1].onPeg = false;
    R::Settle(gears, 0.11f);
    EXPECT_FALSE(gears[1].turning);
    EXPECT_FALSE(gears[3].turning);
}

TEST(GearTrainRules, TheSearchFindsWhereTheLooseGearsGoSoTheTargetTurns) {
    R::Board board;
    board.pegs = {{2, 0}, {3.5f, 0}, {0, 3}, {5, 0}};
    board.gears = {{{0, 0}, 1, false, true, 60},
                   {{-5, -4}, 0.5f, false, false, 0},  // small, loose
                   {{-3, -4}, 1, false, false, 0},     // big, loose
                   {{5, 0}, 1, true, false, 0}};       // target on the last peg
    board.loose = {1, 2};
    board.target = 3;
    auto placement = R::Solve(board);
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(*placement, (std::vector<int>{1, 0}));
    std::vector<Gear> gears = R::Place(board, *placement);
    R::Settle(gears, board.tolerance);
    EXPECT_TRUE(gears[3].turning);

    board.gears[1].radius = 0.7f;  // now no gear fits the gap
    EXPECT_FALSE(R::Solve(board).has_value());
}

}  // namespace
