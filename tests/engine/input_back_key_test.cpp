// The back key: a press is seen going down on one step and coming up on the next.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Input;
using engine::InputDriver;

class BackKey : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Step() { engine::Engine::Step(engine::Engine::kHeadlessStep); }
};

TEST_F(BackKey, APressGoesDownOneStepAndComesUpTheNext) {
    InputDriver::PressBack();
    Step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_FALSE(Input::backKeyUp());
    Step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());
    Step();
    EXPECT_FALSE(Input::backKeyUp());
}

TEST_F(BackKey, AHeldKeyIsOnePressAndAReleaseWithoutAPressIsNothing) {
    InputDriver::BackUp();
    Step();
    EXPECT_FALSE(Input::backKeyUp());
    InputDriver::BackDown();
    Step();
    InputDriver::BackDown();  // still held: no second press
    Step();
    EXPECT_FALSE(Input::backKeyDown());
    InputDriver::BackUp();
    Step();
    EXPECT_TRUE(Input::backKeyUp());
}

TEST_F(BackKey, TwoPressesQueuedBetweenTwoStepsAreBothSeenInOrder) {
    InputDriver::PressBack();
    InputDriver::PressBack();
    Step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_FALSE(Input::backKeyUp());
    Step();  // the first press comes up and the second goes down
    EXPECT_TRUE(Input::backKeyUp());
    EXPECT_TRUE(Input::backKeyDown());
    Step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());
    Step();
    EXPECT_FALSE(Input::backKeyUp());
}

}  // namespace
