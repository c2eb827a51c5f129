// Touch phases per step, pointer and mouse-button views of touch 0, the back key and application pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::InputDriver;
using engine::TouchPhase;
using engine::Vector2;

// Driver calls queue input and Step applies it, so the tests read Input after stepping. The reset
// on both sides keeps held fingers from leaking between tests.
class TouchInput : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }
    static void Step() { Engine::Step(Engine::kHeadlessStep); }
};

const char* PhaseName(TouchPhase p) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // phase added later; "?" covers values outside the enum.
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// Finger 0 as "Phase(x,y)" or "-" when it is not on the screen.
std::string Finger0() {
    // The index is a place in the current list, not a finger id, so finger 0 has to be searched
    // for.
    for (int i = 0; i < Input::touchCount(); ++i) {
        engine::Touch t = Input::GetTouch(i);
        if (t.fingerId != 0) continue;
        return std::string(PhaseName(t.phase)) + "(" + std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y)) + ")";
    }
    return "-";
}

struct PhaseCase {
    const char* name;
    std::vector<std::function<void()>> steps;  // what the driver queues before each step
    const char* expected;                      // finger 0 after each step, " | " between steps
};

class TouchPhases : public TouchInput, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(TouchPhases, AdvanceOncePerStep) {
    std::string seen;
    for (auto& queue : GetParam().steps) {
        queue();
        Step();
        // Testing seen.empty() is enough here, because Finger0 returns at least "-" and so the
        // string is never empty after the first step.
        seen += (seen.empty() ? "" : " | ") + Finger0();
    }
    EXPECT_EQ(seen, GetParam().expected);
}

const auto kNothing = [] {};
// A finger shows one phase per step, and what does not fit waits. In the first row the landing and
// the lift are queued together: step one shows Began, step two Ended, and on step three the finger
// is gone.
const PhaseCase kPhaseCases[] = {
    {"TapBetweenTwoStepsIsStillSeenAsLandAndLift",
     {[] {
          InputDriver::TouchDown(0, {10, 20});
          InputDriver::TouchUp(0, {10, 20});
      },
      kNothing, kNothing},
     "Began(10,20) | Ended(10,20) | -"},
    {"StillFingerIsStationaryUntilItLifts",
     {[] {
          InputDriver::TouchDown(0, {5, 5});
      },
      kNothing, kNothing,
      [] {
          InputDriver::TouchUp(0, {5, 5});
      },
      kNothing},
     "Began(5,5) | Stationary(5,5) | Stationary(5,5) | Ended(5,5) | -"},
    {"MovingFingerIsMovedOnlyOnStepsItMoves",
     {[] {
          InputDriver::TouchDown(0, {0, 0});
      },
      [] {
          InputDriver::TouchMove(0, {30, 0});
      },
      [] {
          // The same point again: the phase depends on a change of position, not on a move having
          // been queued, so this step is Stationary.
          InputDriver::TouchMove(0, {30, 0});
      },
      [] {
          // The lift is at a new point, yet there is no extra Moved step; Ended itself carries
          // (40,0).
          InputDriver::TouchUp(0, {40, 0});
      }},
     "Began(0,0) | Moved(30,0) | Stationary(30,0) | Ended(40,0)"},
    {"MoveQueuedWithTheLandingWaitsForTheNextStep",
     {[] {
          InputDriver::TouchDown(0, {1, 1});
          // The landing keeps its own point, (1,1), for a whole step instead of being overwritten
          // by (9,9).
          InputDriver::TouchMove(0, {9, 9});
      },
      kNothing},
     "Began(1,1) | Moved(9,9)"},
    {"CancelledFingerIsGoneAfterItsCancelStep",
     {[] {
          // The cancel below takes no point, so the Canceled phase repeats the last known one,
          // (3,3).
          InputDriver::TouchDown(0, {3, 3});
      },
      [] { InputDriver::TouchCancel(0); }, kNothing},
     "Began(3,3) | Canceled(3,3) | -"},
    {"LandingAgainRightAfterALiftStartsANewTouchNextStep",
     {[] {
          InputDriver::TouchDown(0, {1, 1});
      },
      [] {
          InputDriver::TouchUp(0, {1, 1});
          // Queued in the same step as the lift. Ended must still show the old point (1,1), and
          // the new touch begins one step later with no "-" in between.
          InputDriver::TouchDown(0, {7, 7});
      },
      kNothing},
     "Began(1,1) | Ended(1,1) | Began(7,7)"},
    {"MovesAndLiftsOfAFingerThatIsNotDownAreDropped",
     {[] {
          // With no finger down these three calls must not create a touch, either now or on the
          // following step.
          InputDriver::TouchMove(0, {4, 4});
          InputDriver::TouchUp(0, {4, 4});
          InputDriver::TouchCancel(0);
      },
      kNothing},
     "- | -"},
    {"SecondLandingOfAHeldFingerCountsAsAMove",
     {[] {
          InputDriver::TouchDown(0, {1, 1});
      },
      [] {
          // Landing without a lift in between does not restart the touch: finger 0 stays the same
          // touch and is reported as moved to (6,1).
          InputDriver::TouchDown(0, {6, 1});
      }},
     "Began(1,1) | Moved(6,1)"},
};

INSTANTIATE_TEST_SUITE_P(Sequences, TouchPhases, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchInput, StillFingerReportsIdenticalDownAndUpCoordinates) {
    // The fractions .25 and .5 are exact in binary floating point, so the comparisons below can
    // ask for equality.
    InputDriver::TouchDown(0, {123.25f, 456.5f});
    Step();
    // Kept as a copy, because the same index is read again after the lift.
    engine::Touch down = Input::GetTouch(0);
    Step();
    InputDriver::TouchUp(0, {123.25f, 456.5f});
    Step();
    engine::Touch up = Input::GetTouch(0);
    EXPECT_EQ(up.phase, TouchPhase::Ended);
    EXPECT_EQ(down.position, up.position);
    EXPECT_EQ(up.deltaPosition, Vector2{});
    // The pointer still holds the point of the lift on the step that reports Ended.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(123.25f, 456.5f, 0));
}

TEST_F(TouchInput, DeltaIsMovementSinceThePreviousStepWithMovesCoalesced) {
    InputDriver::TouchDown(0, {10, 10});
    Step();
    InputDriver::TouchMove(0, {15, 10});
    // Both moves fall into one step and the last point wins: from (10,10) to (20,14) is a delta of
    // (10,4), not the (5,4) between the two moves.
    InputDriver::TouchMove(0, {20, 14});
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 4));
    // A step without movement sets the delta back to zero instead of keeping the last one.
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});
}

TEST_F(TouchInput, MouseButtonZeroFollowsFingerZeroOnly) {
    struct Row {
        std::function<void()> queue;
        bool down, held, up;
    };
    // The rows are consecutive steps of one session, so their order matters: finger 1 stays down
    // throughout, and finger 0 lands again in the sixth row so that the last one has a press to
    // cancel. On a release step held is already false while up is true.
    const Row rows[] = {
        {[] {
             InputDriver::TouchDown(1, {50, 50});
         },
         false, false, false},  // another finger is not the mouse
        {[] {
             InputDriver::TouchDown(0, {10, 10});
         },
         true, true, false},
        {kNothing, false, true, false},
        {[] {
             InputDriver::TouchUp(0, {10, 10});
         },
         false, false, true},
        {kNothing, false, false, false},
        {[] {
             InputDriver::TouchDown(0, {10, 10});
         },
         true, true, false},
        {[] { InputDriver::TouchCancel(0); }, false, false, true},  // a cancel still lets go of the button
    };
    int step = 0;
    for (const Row& r : rows) {
        r.queue();
        Step();
        SCOPED_TRACE("step " + std::to_string(step++));
        EXPECT_EQ(Input::GetMouseButtonDown(0), r.down);
        EXPECT_EQ(Input::GetMouseButton(0), r.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), r.up);
        // Buttons other than 0, a negative index included, read as not pressed whatever the
        // fingers do.
        EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(-1));
    }
}

TEST_F(TouchInput, PointerFollowsFingerZeroWhateverLandedFirst) {
    // Finger 2 lands first on purpose, so an order by arrival would put it at index 0.
    InputDriver::TouchDown(2, {900, 900});
    InputDriver::TouchDown(0, {100, 200});
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // by finger id: the pointer's finger is touch 0
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 200, 0));
    InputDriver::TouchMove(2, {800, 800});
    Step();
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 200, 0));
    InputDriver::TouchMove(0, {300, 40});  // after lifting, a hovering mouse still moves the pointer
    InputDriver::TouchUp(0, {300, 40});
    Step();
    // Finger 0 is reported as lifted and then leaves the screen, so the next move comes from a
    // pointer with no finger down.
    Step();
    InputDriver::TouchMove(0, {7, 8});
    Step();
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(7, 8, 0));
}

TEST_F(TouchInput, TouchOutOfRangeGivesADefaultAndALogLine) {
    engine::Log::Clear();
    engine::Touch t = Input::GetTouch(3);
    // The default has finger id 0, the same as a real first finger, so callers must tell the two
    // apart by touchCount and not by the id.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2{});
    EXPECT_TRUE(engine::Log::Contains("no touch 3"));
}

TEST_F(TouchInput, BackKeyIsDownOnlyOnTheStepAfterThePress) {
    InputDriver::PressBack();
    EXPECT_FALSE(Input::backKeyDown());
    Step();
    EXPECT_TRUE(Input::backKeyDown());
    Step();
    EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(TouchInput, ResetDropsQueuedInputAndHeldFingers) {
    InputDriver::TouchDown(0, {1, 1});
    Step();
    // Left in the queue without a step, so the reset meets both kinds of state: finger 0 held and
    // finger 1 still waiting.
    InputDriver::TouchDown(1, {2, 2});
    Engine::Reset();
    engine::SceneManager::EmptyScene("Test");
    // Input that survived the reset would come to light on this step.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

class PauseCounter : public engine::Component {
  public:
    // Keeps the values in order, so comparing the whole list checks the number of calls as well.
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(TouchInput, ApplicationPauseIsToldOncePerRealChangeToLiveComponentsOnly) {
    auto* live = engine::SceneManager::CreateGameObject("live")->AddComponent<PauseCounter>();
    engine::GameObject* child = engine::SceneManager::CreateGameObject("child");
    // Nested under the live object to show that children are reached too, and are told once rather
    // than once per level.
    child->SetParent(live->gameObject());
    auto* nested = child->AddComponent<PauseCounter>();
    engine::GameObject* hidden = engine::SceneManager::CreateGameObject("hidden");
    auto* inactive = hidden->AddComponent<PauseCounter>();
    hidden->SetActive(false);
    auto* disabled = engine::SceneManager::CreateGameObject("off")->AddComponent<PauseCounter>();
    disabled->enabled(false);

    InputDriver::SetApplicationPaused(true);
    EXPECT_TRUE(live->calls.empty());  // told on the next step, not inside the driver call
    Step();
    // The repeated pause comes in a step of its own, while the repeated resume below falls into a
    // single step; neither may add a call.
    InputDriver::SetApplicationPaused(true);  // no change
    Step();
    InputDriver::SetApplicationPaused(false);
    InputDriver::SetApplicationPaused(false);
    Step();
    EXPECT_EQ(live->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(nested->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->calls.empty());
    EXPECT_TRUE(disabled->calls.empty());
}

}  // namespace
