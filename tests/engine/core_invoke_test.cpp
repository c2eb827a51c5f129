// Delayed calls by name: timing in scaled time, repetition, cancelling, and the host's life.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using coretest::Trace;

// A component records each delayed call as "method@frame", and the tests compare those records
// with the frames on which calls should land. The fixture puts one such component on an active
// object; each table case schedules or cancels calls before the first frame, then a fixed number
// of frames is stepped. The last tests query IsInvoking and check the log for a method the
// component does not know.
class Caller : public engine::Component {
  public:
    explicit Caller(Trace* trace) : trace_(trace) {}
    std::string_view TypeName() const override { return "Caller"; }
    // Returning false reports that the component has no such method, which leads to the log line
    // checked in the last test. A true return means the call was handled.
    bool ReceiveInvoke(std::string_view method) override {
        if (method != "Ping" && method != "Tick") return false;
        trace_->push_back(std::string(method) + "@" + std::to_string(engine::Time::frameCount()));
        // The action runs after the record is written, so a call that cancels or schedules others
        // from here still shows up in the trace.
        if (onCall) onCall(method);
        return true;
    }
    std::function<void(std::string_view)> onCall;

  private:
    Trace* trace_;
};

class DelayedCalls : public CoreTest {
  public:
    void SetUp() override {
        // The base has to run first, because it creates the scene that Make puts the host into.
        CoreTest::SetUp();
        host = Make("host");
        caller = host->AddComponent<Caller>(&trace);
    }
    engine::GameObject* host = nullptr;
    Caller* caller = nullptr;
};

struct InvokeCase {
    const char* name;
    std::function<void(DelayedCalls&)> setup;
    int frames;
    const char* expected;
};

class InvokeTiming : public DelayedCalls, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTiming, RunsCallsOnTheExpectedFrames) {
    GetParam().setup(*this);
    Step(GetParam().frames);
    EXPECT_EQ(coretest::Joined(trace), GetParam().expected);
}

// The expected frames follow from 60 steps per second: 0.5 s is frame 30 and 0.1 s is frame 6. A
// repeat with delay 0.1 and period 0.25 adds 15 frames each time, giving 6, 21 and 36.
const InvokeCase kInvokes[] = {
    {"InvokeRunsOnceAfterItsDelay", [](DelayedCalls& t) { t.caller->Invoke("Ping", 0.5f); }, 100, "Ping@30"},
    {"DelayIsInScaledTime",
     [](DelayedCalls& t) {
         // At half speed each frame adds half as much scaled time, so the same 0.5 s delay takes
         // 60 frames instead of 30.
         engine::Time::timeScale(0.5f);
         t.caller->Invoke("Ping", 0.5f);
     },
     100, "Ping@60"},
    {"ZeroDelayRunsNextFrame", [](DelayedCalls& t) { t.caller->Invoke("Ping", 0); }, 3, "Ping@1"},
    {"RunsWhileTheHostObjectIsInactive",
     [](DelayedCalls& t) {
         t.caller->Invoke("Ping", 0.1f);
         // Delayed calls do not depend on the host being active; the call still lands on frame 6.
         t.host->SetActive(false);
     },
     10, "Ping@6"},
    {"RunsWhileTheComponentIsDisabled",
     [](DelayedCalls& t) {
         t.caller->Invoke("Ping", 0.1f);
         t.caller->enabled(false);
     },
     10, "Ping@6"},
    {"CancelledWhenTheHostIsDestroyed",
     [](DelayedCalls& t) {
         t.caller->Invoke("Ping", 0.1f);
         // The host goes at the end of the first frame, well before the call is due on frame 6,
         // and takes the call with it.
         engine::Destroy(t.host);
     },
     10, ""},
    {"RepeatingRunsAfterTheDelayThenEveryPeriod",
     [](DelayedCalls& t) { t.caller->InvokeRepeating("Tick", 0.1f, 0.25f); }, 40, "Tick@6 Tick@21 Tick@36"},
    {"CancelInvokeByNameLeavesOtherNames",
     [](DelayedCalls& t) {
         t.caller->Invoke("Ping", 0.1f);
         t.caller->InvokeRepeating("Tick", 0.1f, 0.1f);
         t.caller->CancelInvoke("Ping");
     },
     12, "Tick@6 Tick@12"},
    {"CancelInvokeWithoutANameCancelsAll",
     [](DelayedCalls& t) {
         t.caller->Invoke("Ping", 0.1f);
         t.caller->InvokeRepeating("Tick", 0.1f, 0.1f);
         t.caller->CancelInvoke();
     },
     12, ""},
    {"RepeatingCallCancellingItselfRunsOnce",
     [](DelayedCalls& t) {
         // Cancelling from inside the running call must also stop its next repeat, otherwise Tick
         // would return every 6 frames.
         t.caller->onCall = [&t](std::string_view) { t.caller->CancelInvoke("Tick"); };
         t.caller->InvokeRepeating("Tick", 0, 0.1f);
     },
     20, "Tick@1"},
    {"CallScheduledByACallWaitsForALaterFrame",
     [](DelayedCalls& t) {
         t.caller->onCall = [&t](std::string_view m) {
             // A zero delay asked for during frame 1 runs on frame 2, so a call that keeps
             // rescheduling itself cannot trap a single frame.
             if (m == "Ping") t.caller->Invoke("Tick", 0);
         };
         t.caller->Invoke("Ping", 0);
     },
     3, "Ping@1 Tick@2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, InvokeTiming, ::testing::ValuesIn(kInvokes),
                         [](const ::testing::TestParamInfo<InvokeCase>& info) { return info.param.name; });

using InvokeState = DelayedCalls;

TEST_F(InvokeState, IsInvokingUntilAOneShotCallHasRun) {
    caller->Invoke("Ping", 0.1f);
    EXPECT_TRUE(caller->IsInvoking("Ping"));
    EXPECT_FALSE(caller->IsInvoking("Tick"));
    Step(6);
    EXPECT_FALSE(caller->IsInvoking("Ping"));
}

TEST_F(InvokeState, IsInvokingARepeatingCallUntilItIsCancelled) {
    caller->InvokeRepeating("Tick", 0, 0.1f);
    Step(20);
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    // Unlike a one-shot call, a repeating one stays scheduled after it has run, here through 20
    // frames, until this cancel.
    caller->CancelInvoke("Tick");
    EXPECT_FALSE(caller->IsInvoking("Tick"));
}

TEST_F(InvokeState, UnknownMethodLogsOneLineNamingTypeAndMethod) {
    caller->Invoke("Nope", 0);
    Step(2);
    EXPECT_TRUE(engine::Log::Contains("Invoke: Caller has no method 'Nope'"));
}

}  // namespace
