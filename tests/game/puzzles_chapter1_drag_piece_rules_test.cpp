// The drop and turn rules of the stones, torches, arrows and rings: nearest slot, snap distances at their
// edges, the placed tests and the turn of a marker about its centre.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/DragPieceRules.h"

namespace {

namespace R = game::DragPieceRules;
using engine::Vector2;
using Reach = R::Reach;

// Covers the geometry of dragged pieces as plain functions on points: finding the nearest slot,
// accepting it only within a distance, testing whether a piece has arrived, and turning a marker's
// tip about a centre. Snapping builds on the nearest slot, so it never tries a second one. For
// ties, (1, 0) is 1 away from slots 0 and 1, and (-1, 5) is equally far from slots 0 and 2; slot 0
// wins both.
TEST(DragPieceRules, TheNearestSlotWinsAndATieGoesToTheEarlierSlot) {
    std::vector<Vector2> slots = {{0, 0}, {2, 0}, {-2, 0}};
    struct Case {
        Vector2 from;
        int nearest;
    } cases[] = {
        {{0.1f, 0}, 0}, {{1.9f, 0.3f}, 1}, {{-1.5f, 0}, 2}, {{1, 0}, 0},  // halfway: the earlier slot
        {{-1, 5}, 0},                                                     // the tie of slots 0 and 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::NearestIndex(slots, c.from), c.nearest) << c.from.x << "," << c.from.y;
    // With no slots the index is -1, so callers must test it before using it.
    EXPECT_EQ(R::NearestIndex({}, {0, 0}), -1);
}

// Reach decides what happens at the limit itself: Below refuses a piece exactly at the distance,
// UpTo accepts it. That is why a stone at 0.35 stays loose and a torch at exactly 2 snaps.
TEST(DragPieceRules, AStoneSnapsStrictlyInsideItsDistanceAndATorchUpToIt) {
    std::vector<Vector2> slots = {{0, 0}, {5, 0}};
    struct Case {
        Vector2 from;
        float distance;
        Reach reach;
        int slot;
    } cases[] = {
        {{0.34f, 0}, R::kStoneSnap, Reach::Below, 0},
        {{0.35f, 0}, R::kStoneSnap, Reach::Below, -1},
        {{0, -0.3f}, R::kStoneSnap, Reach::Below, 0},
        {{5, 2}, R::kTorchSnap, Reach::UpTo, 1},  // exactly 2 from the pedestal
        {{5, 2.01f}, R::kTorchSnap, Reach::UpTo, -1},
        {{2.5f, 0}, R::kTorchSnap, Reach::UpTo, -1},  // nearest is slot 0, 2.5 away
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::SnapSlot(slots, c.from, c.distance, c.reach), c.slot) << c.from.x << "," << c.from.y;
    EXPECT_EQ(R::SnapSlot({}, {0, 0}, 10, Reach::UpTo), -1) << "no slot at all";
}

TEST(DragPieceRules, PlacedAndArrivedTestsAreStrict) {
    struct Case {
        Vector2 a, b;
        float distance;
        bool within;
    } cases[] = {
        {{0, 0}, {0.34f, 0}, R::kStonePlaced, true},   {{0, 0}, {0.35f, 0}, R::kStonePlaced, false},
        {{1, 1}, {1, 1.19f}, R::kTorchPlaced, true},   {{1, 1}, {1, 1.2f}, R::kTorchPlaced, false},
        {{0, 0}, {0.39f, 0}, R::kMarkerReached, true}, {{0, 0}, {0, 0.4f}, R::kMarkerReached, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::IsWithin(c.a, c.b, c.distance), c.within) << c.b.x << "," << c.b.y;
}

TEST(DragPieceRules, AMarkerTurnsAboutItsCentreAndTheTurnTowardATargetBringsItThere) {
    Vector2 centre{1, 1};
    Vector2 tip{3, 1};
    // Positive angles turn counter-clockwise, in degrees: the tip lies 2 to the right of the
    // centre, so 90 takes it to (1, 3).
    Vector2 quarter = R::RotateAbout(tip, centre, 90);
    EXPECT_NEAR(quarter.x, 1, 1e-5);
    EXPECT_NEAR(quarter.y, 3, 1e-5);
    struct Case {
        Vector2 target;
        // The signed angle from the tip's direction to the target's, whatever the target's
        // distance. Target (4, 4) is offset (3, 3) from the centre, hence 45; (3, 0.9) is offset
        // (2, -0.1), hence about -2.862.
        float turn;
    } cases[] = {{{1, 4}, 90}, {{1, -4}, -90}, {{-5, 1}, 180}, {{4, 4}, 45}, {{3, 0.9f}, -2.862f}};
    for (const auto& c : cases) {
        float turn = R::TurnToward(centre, tip, c.target);
        EXPECT_NEAR(turn, c.turn, 1e-2) << c.target.x << "," << c.target.y;
        Vector2 at = R::RotateAbout(tip, centre, turn);
        EXPECT_TRUE(R::CanReach(centre, 2, c.target, 100));
        // After the turn the tip points at the target, so asking again must give no further turn.
        EXPECT_NEAR(R::TurnToward(centre, at, c.target), 0, 1e-3);
    }
}

// The tip can only travel on its circle, so what counts is how far the target's distance from the
// centre differs from the radius of 2. At 1.7 and 2.3 the difference is 0.3 and fits; at 2.4 it is
// 0.4, which the strict limit refuses, and the centre itself is 2 off.
TEST(DragPieceRules, AMarkerCanReachOnlyTargetsNearItsCircle) {
    struct Case {
        Vector2 target;
        bool reachable;
    } cases[] = {
        {{0, 2.3f}, true}, {{0, 1.7f}, true}, {{-2.39f, 0}, true}, {{0, 2.4f}, false}, {{0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(R::CanReach({0, 0}, 2, c.target, R::kMarkerReached), c.reachable)
            << c.target.x << "," << c.target.y;
}

}  // namespace
