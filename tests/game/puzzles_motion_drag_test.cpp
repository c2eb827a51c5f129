// Dragging with the finger through the engine's collider events: the drag axes, the limit transforms,
// the sounds and notifications of the component wrapper, and the Running gate.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;
using DIRECTION = game::MovingObjWithDrag::DIRECTION;

class Drag : public MotionTest {
  protected:
    game::MovingObjWithDragBehaviour* AddKnob(DIRECTION direction, engine::Vector3 at = {0, 0, 2}) {
        engine::GameObject* knob = AddObject("Knob", at, true);
        auto* behaviour = knob->AddComponent<game::MovingObjWithDragBehaviour>();
        behaviour->thisMovingObj.eDirction = direction;
        behaviour->thisMovingObj.thisCamera = camera;
        behaviour->OnMouseDownEvent.Subscribe([this] { ++downs; });
        behaviour->OnMouseUpEvent.Subscribe([this] { ++ups; });
        Step();
        return behaviour;
    }
    int downs = 0;
    int ups = 0;
};

TEST_F(Drag, AHorizontalDragWithoutLimitsFollowsTheFingerInXAndKeepsYAndTheStartingZ) {
    auto* knob = AddKnob(DIRECTION::horizotal, {0, 1, 2});
    Press({0.25f, 1.25f});  // off the centre: the offset is kept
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

TEST_F(Drag, AVerticalDragPastTheUpperLimitHoldsTheObjectAtThatLimit) {
    auto* knob = AddKnob(DIRECTION::vertical);
    knob->thisMovingObj.tranLimit_min = AddObject("Min", {9, -1, 0});
    knob->thisMovingObj.tranLimit_max = AddObject("Max", {9, 2, 0});
    Press({0, 0});
    MoveTo({0.4f, 1.5f});
    EXPECT_NEAR(knob->vPOS().y, 1.5f, 1e-3f);
    EXPECT_EQ(knob->vPOS().x, 0);
    MoveTo({0, 4});
    EXPECT_NEAR(knob->vPOS().y, 2, 1e-5f);
    MoveTo({0, -4});
    EXPECT_NEAR(knob->vPOS().y, -1, 1e-5f);
}

TEST_F(Drag, AFreeDragFollowsBothAxesAndPutsTheObjectAtZZero) {
    auto* knob = AddKnob(DIRECTION::free, {1, 1, 4});
    Press({1, 1});
    MoveTo({-2, 3});
    EXPECT_EQ(knob->transform().position(), engine::Vector3(-2, 3, 0));
}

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
    int before = downs;
    Press({0, 0});
    MoveTo({2, 2});
    Lift({2, 2});
    EXPECT_EQ(knob->vPOS(), engine::Vector2(0, 0));
    EXPECT_EQ(downs, before) << "a wrapper that does not forward tells nobody";
}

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

TEST_F(Drag, TheLimitsWithoutTransformsSpanTheWholeIntegerRange) {
    game::MovingObjWithDrag record;
    EXPECT_EQ(record.fMinX(), -2147483648.f);
    EXPECT_EQ(record.fMaxY(), 2147483648.f);
}

}  // namespace
