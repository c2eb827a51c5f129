// The mover and the spinner: driven each frame by their owner, landing exactly, and frozen outside Running.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/puzzles/motion/MovingObj.h"
#include "game/puzzles/motion/RotatingObj.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;

// The owner a puzzle would be: binds the pieces at start and drives them every frame.
class Driver : public engine::Component {
  public:
    game::MovingObj mover;
    game::RotatingObj spinner;
    int started = 0;
    int finished = 0;
    // Both pieces are bound to the same transform: the mover changes its position and the spinner
    // its rotation.
    void Start() override {
        mover.Start(transform());
        spinner.Start(transform());
        mover.OnMovingStarted.Subscribe<&Driver::HandleStarted>(this);
        mover.OnMovingFinished.Subscribe<&Driver::HandleFinished>(this);
    }
    // The pieces are plain members, not components, so they advance only through these calls.
    void Update() override {
        mover.Update();
        spinner.Update();
    }
    void HandleStarted() { ++started; }
    void HandleFinished() { ++finished; }
};

class Mover : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        // The piece starts at z 3, so a test can see the mover set z to 0.
        driver = AddObject("Piece", {0, 0, 3})->AddComponent<Driver>();
        // Lets Driver::Start bind the pieces and subscribe the counters before a test gives its
        // first order.
        Step();
    }
    Driver* driver = nullptr;
};

TEST_F(Mover, GlidesAtItsSpeedAndLandsExactlyOnTheTargetWithZZero) {
    driver->mover.fSpeed = 60;  // one unit a frame
    // At one unit a frame the piece passes x = 1 and x = 2, then has half a unit left, so it
    // arrives on the third frame.
    driver->mover.MoveTo({2.5f, 0});
    EXPECT_TRUE(driver->mover.isMoving);
    EXPECT_EQ(driver->started, 1);
    Step();
    EXPECT_NEAR(driver->transform().position().x, 1, 1e-4f);
    // Depth is already flattened on the first step, not only on arrival.
    EXPECT_EQ(driver->transform().position().z, 0);
    Step();
    EXPECT_EQ(driver->finished, 0);
    Step();  // the last half unit: the step passes the target
    // Compared exactly: the last step must set the target itself and not overshoot to 3.
    EXPECT_EQ(driver->transform().position(), engine::Vector3(2.5f, 0, 0));
    EXPECT_FALSE(driver->mover.isMoving);
    EXPECT_EQ(driver->finished, 1);
    Step(3);
    EXPECT_EQ(driver->finished, 1) << "an idle mover raises nothing more";
}

TEST_F(Mover, FreezesMidWayWhileTheGameIsNotRunningAndGoesOnAfterwards) {
    driver->mover.fSpeed = 60;
    driver->mover.MoveTo({0, 3});
    Step();
    game::GameLoop::SetState(STATE::ShowingUI);
    // Five frames would be enough to finish the move, so y staying at 1 shows that the pause holds
    // it. The two units left then take exactly two running frames.
    Step(5);
    EXPECT_NEAR(driver->mover.vCurrentPos().y, 1, 1e-4f);
    EXPECT_TRUE(driver->mover.isMoving);
    game::GameLoop::SetState(STATE::Running);
    Step(2);
    EXPECT_EQ(driver->mover.vCurrentPos(), engine::Vector2(0, 3));
    EXPECT_EQ(driver->finished, 1);
}

// Stopping raises the same finished event as arriving, so a listener cannot take that event as
// proof that the target was reached.
TEST_F(Mover, StopEndsTheMoveWhereItIsAndSaysSo) {
    driver->mover.fSpeed = 60;
    driver->mover.MoveTo({5, 0});
    Step();
    driver->mover.Stop();
    EXPECT_EQ(driver->finished, 1);
    Step(3);
    EXPECT_NEAR(driver->mover.vCurrentPos().x, 1, 1e-4f);
}

// Start was never called, so there is no transform to move: the order is remembered as moving, the
// update does nothing visible, and the position reads as zero.
TEST_F(Mover, AMoverWithNothingBoundStaysQuiet) {
    game::MovingObj loose;
    loose.fSpeed = 10;
    loose.MoveTo({1, 1});
    loose.Update();
    EXPECT_TRUE(loose.isMoving);
    EXPECT_EQ(loose.vCurrentPos(), engine::Vector2{});
}

TEST_F(Mover, TheSpinnerTurnsAtItsSpeedWithoutWrappingAndOnlyWhileRunning) {
    driver->spinner.fSPEED(600);  // ten degrees a frame
    driver->spinner.isAllowRotate = true;
    // 40 frames of ten degrees give 400; a wrapped angle would read 40.
    Step(40);
    EXPECT_NEAR(driver->transform().rotationZ(), 400, 1e-2f);
    game::GameLoop::SetState(STATE::Cutscene);
    // The flag is still true here, so only the game state holds the angle. Afterwards the state is
    // Running and the cleared flag alone must hold it.
    Step(5);
    EXPECT_NEAR(driver->spinner.vRotation.z, 400, 1e-2f);
    game::GameLoop::SetState(STATE::Running);
    driver->spinner.isAllowRotate = false;
    Step(5);
    EXPECT_NEAR(driver->spinner.vRotation.z, 400, 1e-2f);
}

}  // namespace
