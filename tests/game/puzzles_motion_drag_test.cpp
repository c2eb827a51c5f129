// Dragging with the finger through the engine's collider events: the drag axes, the limit transforms,
// the sounds and notifications of the component wrapper, and the Running gate.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;
using DIRECTION = game::MovingObjWithDrag::DIRECTION;

// Drives a draggable object with simulated touches and checks where it ends up. AddKnob puts the
// wrapper component on an object with a collider, gives it the fixture's camera and counts its
// press and release events. The tests then press, move and lift at world points, with one engine
// step for each action, and read the position back. The cases cover the three drag directions, the
// limits, and the conditions under which the pointer is ignored.
class Drag : public MotionTest {
  protected:
    game::MovingObjWithDragBehaviour* AddKnob(DIRECTION direction, engine::Vector3 at = {0, 0, 2}) {
        engine::GameObject* knob = AddObject("Knob", at, true);
        auto* behaviour = knob->AddComponent<game::MovingObjWithDragBehaviour>();
        behaviour->thisMovingObj.eDirction = direction;
        behaviour->thisMovingObj.thisCamera = camera;
        behaviour->OnMouseDownEvent.Subscribe([this] { ++downs; });
        behaviour->OnMouseUpEvent.Subscribe([this] { ++ups; });
        // One frame passes before the knob is handed back, so it has been through a step before
        // the first touch.
        Step();
        return behaviour;
    }
    int downs = 0;
    int ups = 0;
};

TEST_F(Drag, AHorizontalDragWithoutLimitsFollowsTheFingerInXAndKeepsYAndTheStartingZ) {
    auto* knob = AddKnob(DIRECTION::horizotal, {0, 1, 2});
    Press({0.25f, 1.25f});  // off the centre: the offset is kept
    // The press was 0.25 right of the centre, so a finger at 40.25 puts the object at 40. The
    // finger's drop to -3 must not reach y, which stays 1.
    MoveTo({40.25f, -3});
    engine::Vector3 p = knob->transform().position();
    EXPECT_NEAR(p.x, 40, 1e-3f);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(p.z, 2);
    Lift({40.25f, -3});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(knob->transform().position().x, 40, 1e-3f) << "the release moves nothing";
}

// The limit objects sit at different x and y, so an axis that read the other axis's limit would show.
TEST_F(Drag, ADragAlongEitherAxisPastALimitHoldsTheObjectAtThatLimitsCoordinate) {
    // The positions are where the finger goes; the expected values are coordinates along the
    // dragged axis only.
    struct Case {
        DIRECTION direction;
        engine::Vector3 at;
        engine::Vector2 within, pastMax, pastMin;
        float expectWithin, expectMax, expectMin;
    };
    // With Min at (-3, -1) and Max at (5, 2), the horizontal case must stop at 5 and -3 and the
    // vertical one at 2 and -1. The 0.4 in the first move is sideways drift that has to be
    // ignored.
    const Case cases[] = {
        {DIRECTION::horizotal, {0, 0, 2}, {1.5f, 0.4f}, {9, 0}, {-9, 0}, 1.5f, 5, -3},
        {DIRECTION::vertical, {0, 0, 2}, {0.4f, 1.5f}, {0, 4}, {0, -4}, 1.5f, 2, -1},
    };
    for (const Case& c : cases) {
        const bool horizontal = c.direction == DIRECTION::horizotal;
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        auto* knob = AddKnob(c.direction, c.at);
        knob->thisMovingObj.tranLimit_min = AddObject("Min", {-3, -1, 0});
        knob->thisMovingObj.tranLimit_max = AddObject("Max", {5, 2, 0});
        // These two pick the dragged and the undragged coordinate, so the same checks serve both
        // directions.
        const auto along = [&] { return horizontal ? knob->vPOS().x : knob->vPOS().y; };
        const auto across = [&] { return horizontal ? knob->vPOS().y : knob->vPOS().x; };
        Press({c.at.x, c.at.y});
        MoveTo(c.within);
        EXPECT_NEAR(along(), c.expectWithin, 1e-3f);
        EXPECT_EQ(across(), horizontal ? c.at.y : c.at.x) << "the other axis stays";
        MoveTo(c.pastMax);
        EXPECT_NEAR(along(), c.expectMax, 1e-5f);
        MoveTo(c.pastMin);
        EXPECT_NEAR(along(), c.expectMin, 1e-5f);
        Lift(c.pastMin);
        knob->gameObject()->SetActive(false);  // out of the next case's way
    }
}

// The press is at the exact centre, so the object lands on the finger's point. Unlike the
// horizontal drag, which keeps its depth, this one takes z from 4 to 0.
TEST_F(Drag, AFreeDragFollowsBothAxesAndPutsTheObjectAtZZero) {
    auto* knob = AddKnob(DIRECTION::free, {1, 1, 4});
    Press({1, 1});
    MoveTo({-2, 3});
    EXPECT_EQ(knob->transform().position(), engine::Vector3(-2, 3, 0));
}

// Three separate conditions are closed one at a time and the earlier ones reopened, so each must
// block the drag by itself.
TEST_F(Drag, NothingMovesWhileTheGameIsNotRunningOrTheDragIsNotAllowed) {
    auto* knob = AddKnob(DIRECTION::free);
    game::GameLoop::SetState(STATE::ShowingUI);
    Press({0, 0});
    MoveTo({2, 2});
    EXPECT_EQ(knob->vPOS(), engine::Vector2(0, 0));
    Lift({2, 2});
    game::GameLoop::SetState(STATE::Running);

    knob->thisMovingObj.IS_ALLOW(false);
    Press({0, 0});
    MoveTo({2, 2});
    EXPECT_EQ(knob->vPOS(), engine::Vector2(0, 0));
    Lift({2, 2});

    knob->thisMovingObj.IS_ALLOW(true);
    knob->isAllowDragging = false;
    // Earlier presses in this test may have been counted, so the check compares with a snapshot
    // and not with zero.
    int before = downs;
    Press({0, 0});
    MoveTo({2, 2});
    Lift({2, 2});
    EXPECT_EQ(knob->vPOS(), engine::Vector2(0, 0));
    EXPECT_EQ(downs, before) << "a wrapper that does not forward tells nobody";
}

// The loose record has neither object nor camera, so its handlers must return quietly and its
// position reads as zero. The second half has an object and lacks just the camera.
TEST_F(Drag, ARecordWithoutItsCameraOrObjectIgnoresThePointer) {
    game::MovingObjWithDrag loose;
    loose.eDirction = DIRECTION::free;
    loose.OnMouseDown();
    loose.OnMouseDrag();
    EXPECT_EQ(loose.vPOS(), engine::Vector3{});
    auto* knob = AddKnob(DIRECTION::free);
    knob->thisMovingObj.thisCamera = nullptr;
    Press({0, 0});
    MoveTo({3, 3});
    EXPECT_EQ(knob->vPOS(), engine::Vector2(0, 0));
}

// The upper limit reads 2147483648 and not 2147483647 because a float has 24 significant bits and
// rounds the largest int up to 2^31. The lower limit, -2^31, is exact.
TEST_F(Drag, TheLimitsWithoutTransformsSpanTheWholeIntegerRange) {
    game::MovingObjWithDrag record;
    EXPECT_EQ(record.fMinX(), -2147483648.f);
    EXPECT_EQ(record.fMaxY(), 2147483648.f);
}

}  // namespace
