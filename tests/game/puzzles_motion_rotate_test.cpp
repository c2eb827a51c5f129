// Turning an object with the finger: it keeps the angle it had under the finger at the press.
#include <gtest/gtest.h>

#include <cmath>

#include "game/puzzles/motion/DragToRotate.h"
#include "game/puzzles/motion/DragToRotateBehaviour.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;

// Turns a wheel with simulated touches and checks its angle about z. The set-up gives it a
// collider to press and the fixture's camera, then runs one frame. The tests press at one point
// around the centre and move to another, so the change in the finger's direction is the expected
// turn. The last test calls the static angle helpers without any touch.
class Rotate : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        wheel = AddObject("Wheel", {1, 1, 0}, true);
        // Reaches 1.5 from the centre on each side, so the farthest press, 1.2 away, still lands
        // on the wheel.
        wheel->GetComponent<engine::BoxCollider2D>()->size = {3, 3};
        behaviour = wheel->AddComponent<game::DragToRotateBehaviour>();
        behaviour->thisCamera = camera;
        Step();
    }
    float Angle() const { return wheel->transform().rotationZ(); }
    engine::GameObject* wheel = nullptr;
    game::DragToRotateBehaviour* behaviour = nullptr;
};

TEST_F(Rotate, AQuarterTurnOfTheFingerAroundTheCentreTurnsTheObjectAQuarterTurn) {
    // Start angles differ from zero in most rows, so a wheel that snapped to the finger's own
    // direction would fail.
    struct Case {
        float startAngle;
        engine::Vector2 press, to;  // offsets from the wheel's centre
        float turn;
    } cases[] = {
        {0, {1, 0}, {0, 1}, 90},
        {30, {0.5f, 0.5f}, {-0.5f, 0.5f}, 90},
        {-45, {0, -1.2f}, {1.2f, 0}, 90},
        {10, {1, 0}, {0, -1}, -90},
    };
    for (const Case& c : cases) {
        wheel->transform().rotationZ(c.startAngle);
        engine::Vector2 centre{1, 1};
        Press(centre + c.press);
        MoveTo(centre + c.to);
        // The remainder folds whole turns away: for a target of 30 + 90 = 120, a reading of -240
        // is 360 off and counts as equal.
        EXPECT_NEAR(std::remainder(Angle() - (c.startAngle + c.turn), 360.f), 0, 0.05f) << c.startAngle;
        Lift(centre + c.to);
        EXPECT_FALSE(behaviour->thisDragToRotate.isDragging);
    }
}

TEST_F(Rotate, APressOutsideRunningStartsNoTurn) {
    game::GameLoop::SetState(STATE::ShowingUI);
    Press({2, 1});
    // The finger is still down when the game runs again, and the move that follows would be a
    // quarter turn; a drag has to begin with a press while Running.
    game::GameLoop::SetState(STATE::Running);
    MoveTo({1, 2});
    EXPECT_FALSE(behaviour->thisDragToRotate.isDragging);
    EXPECT_EQ(Angle(), 0);
}

TEST_F(Rotate, TheWholeDegreeHelpersReadAndSetTheObjectsAngle) {
    wheel->transform().rotationZ(-0.4f);
    // A small negative angle must read as 0, not as 359 or 360.
    EXPECT_EQ(game::DragToRotate::GetAngleZ360(wheel->transform()), 0);
    EXPECT_TRUE(game::DragToRotate::IsCorrectAngle(wheel->transform(), 10));
    // The angle is random, so the range is sampled 50 times; both ends, 10 and 359, are allowed.
    for (int i = 0; i < 50; ++i) {
        game::DragToRotate::SetRandomAngleZ(wheel->transform());
        int a = game::DragToRotate::GetAngleZ360(wheel->transform());
        EXPECT_GE(a, 10);
        EXPECT_LE(a, 359);
    }
}

}  // namespace
