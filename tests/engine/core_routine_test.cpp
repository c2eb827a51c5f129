// Routines: when each wait resumes, child routines, and every way a routine stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using coretest::Trace;
using engine::GameObject;
using engine::Routine;

// Records "<what>@<frame>" so expectations name the frame each step ran in.
class Runner : public engine::Component {
  public:
    // The trace is borrowed, not owned, so it must outlive the runner and every routine frame that
    // still writes to it.
    explicit Runner(Trace* trace) : trace_(trace) {}

    void Mark(const std::string& what) {
        trace_->push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }

    // Its destructor shows that a stopped routine's frame was freed.
    struct FrameGuard {
        // The destructor writes through this pointer, so a routine's frame has to be destroyed
        // while its Runner still exists, also when the Runner itself is being destroyed.
        Runner* owner;
        std::string name;
        ~FrameGuard() { owner->trace_->push_back(name + "-freed"); }
    };

    Routine Seconds(float s) {
        Mark("begin");
        engine::WaitForSeconds wait{s};
        co_await wait;
        Mark("end");
    }
    Routine Realtime(float s) {
        Mark("begin");
        engine::WaitForSecondsRealtime wait{s};
        co_await wait;
        Mark("end");
    }
    Routine Frame() {
        Mark("begin");
        engine::NextFrame wait;
        co_await wait;
        Mark("end");
    }
    // The condition is taken by value and moved into a wait that lives in the coroutine frame, so
    // it lasts across suspensions. Whatever it captures by reference must last as long as the
    // routine waits.
    Routine Until(std::function<bool()> condition) {
        Mark("begin");
        engine::WaitUntil wait{std::move(condition)};
        co_await wait;
        Mark("end");
    }
    Routine While(std::function<bool()> condition) {
        Mark("begin");
        engine::WaitWhile wait{std::move(condition)};
        co_await wait;
        Mark("end");
    }
    Routine Operation(std::shared_ptr<engine::AsyncOperation> op) {
        Mark("begin");
        engine::WaitForOperation wait{std::move(op)};
        co_await wait;
        Mark("end");
    }

    // Waits once per count, so Child(2) started in frame 0 marks child-end in frame 2, and
    // Child(0) runs to its end without suspending. The guard is the first local and so is
    // destroyed last, which puts "child-freed" after "child-end".
    Routine Child(int frames) {
        FrameGuard guard{this, "child"};
        Mark("child-begin");
        engine::NextFrame wait;
        for (int i = 0; i < frames; ++i) co_await wait;
        Mark("child-end");
    }
    // The guard is declared before the child, so "parent-freed" comes after everything else in
    // this frame is gone. "parent-after" is reached only if the child ran to its end.
    Routine Parent(int childFrames) {
        FrameGuard guard{this, "parent"};
        Mark("parent-begin");
        Routine child = Child(childFrames);
        co_await child;
        Mark("parent-after");
    }
    // Never finishes by itself, so "<name>-freed" in the trace means something else ended it. It
    // waits before the first mark: started in frame 0, it first shows up as "loop@1".
    Routine Loop(std::string name) {
        FrameGuard guard{this, name};
        engine::NextFrame wait;
        for (;;) {
            co_await wait;
            Mark(name);
        }
    }
    // The first step runs inside StartRoutine, before the caller has the handle to store in self.
    // The stop therefore has to come after the first wait. Stopping does not cut off the step in
    // progress, so "b" is still marked, while "c" must never be.
    Routine StopsItself() {
        Mark("a");
        engine::NextFrame wait;
        co_await wait;
        StopRoutine(self);
        Mark("b");
        co_await wait;
        Mark("c");
    }
    Routine StopsAll() {
        engine::NextFrame wait;
        co_await wait;
        StopAllRoutines();
        Mark("stopped-all");
        co_await wait;
        Mark("after");
    }
    // Starts its children from within a scheduler tick. Each child's first step runs inside its
    // StartRoutine call, so all the "inner-begin" marks fall between "spawn" and "spawned".
    Routine Spawner(int count) {
        engine::NextFrame wait;
        co_await wait;
        Mark("spawn");
        for (int i = 0; i < count; ++i) StartRoutine(Inner());
        Mark("spawned");
        co_await wait;
        Mark("spawner-end");
    }
    Routine Inner() {
        Mark("inner-begin");
        engine::NextFrame wait;
        co_await wait;
        Mark("inner");
    }
    // Waits a frame first, so the exception is thrown while the scheduler is ticking and not out
    // of the StartRoutine call.
    Routine Throws() {
        engine::NextFrame wait;
        co_await wait;
        throw std::runtime_error("boom");
    }
    Routine AwaitsThrower() {
        Routine child = Throws();
        co_await child;
        Mark("parent-after");
    }

    // The test must fill this in before the first Step, because StopsItself reads it in frame 1.
    engine::RoutineHandle self;

  private:
    Trace* trace_;
};

class Routines : public CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        host = Make("host");
        runner = host->AddComponent<Runner>(&trace);
    }
    // The frame the routine's "end" mark ran in, or -1 within the limit.
    int EndFrame(int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            // The search is anchored at the start of the entry, so "child-end@2" does not match.
            // Only then is the number cut out, as in "end@60", which gives 60.
            for (auto& s : trace)
                if (s.rfind("end@", 0) == 0) return std::stoi(s.substr(4));
        }
        return -1;
    }
    GameObject* host = nullptr;
    Runner* runner = nullptr;
};

// The routine is stored as a factory because the Runner it belongs to exists only once SetUp has
// run, long after the table is built.
struct WaitCase {
    const char* name;
    std::function<Routine(Runner&)> make;
    float timeScale;
    int endFrame;  // started before frame 1; -1: still waiting after 200 frames
};

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// The time scale is set before the start, so the whole wait runs under it. The first check comes
// before any Step and so proves that StartRoutine itself runs the routine up to its first wait.
TEST_P(RoutineWaits, RunTheFirstStepAtOnceAndResumeOnTheExpectedFrame) {
    engine::Time::timeScale(GetParam().timeScale);
    runner->StartRoutine(GetParam().make(*runner));
    EXPECT_EQ(coretest::Joined(trace), "begin@0");
    EXPECT_EQ(EndFrame(200), GetParam().endFrame);
}

// Completed before anyone waits on it, to show that even a finished operation costs the waiting
// routine one frame.
std::shared_ptr<engine::AsyncOperation> DoneOperation() {
    auto op = std::make_shared<engine::AsyncOperation>();
    op->Complete();
    return op;
}

// A step lasts 1/60 second, so a wait of 1 second ends on step 60. At half scale each step adds
// only 1/120 second of scaled time, which makes it 120 steps, and at zero scale the scaled wait
// never moves. The realtime waits keep to 60 and 30 steps whatever the scale.
const WaitCase kWaits[] = {
    {"NextFrameResumesOnTheFollowingStep", [](Runner& r) { return r.Frame(); }, 1, 1},
    {"RealtimeZeroYieldsExactlyOneFrame", [](Runner& r) { return r.Realtime(0); }, 1, 1},
    {"SecondsZeroYieldsOneFrame", [](Runner& r) { return r.Seconds(0); }, 1, 1},
    {"OneSecondAtSixtyFramesResumesOnTheSixtiethStep", [](Runner& r) { return r.Seconds(1); }, 1, 60},
    {"HalfASecondResumesOnTheThirtiethStep", [](Runner& r) { return r.Seconds(0.5f); }, 1, 30},
    {"HalfTimeScaleDoublesAScaledWait", [](Runner& r) { return r.Seconds(1); }, 0.5f, 120},
    {"ZeroTimeScaleHoldsAScaledWait", [](Runner& r) { return r.Seconds(0.1f); }, 0, -1},
    {"RealtimeWaitIgnoresTimeScale", [](Runner& r) { return r.Realtime(1); }, 0.5f, 60},
    {"RealtimeWaitRunsAtZeroTimeScale", [](Runner& r) { return r.Realtime(0.5f); }, 0, 30},
    {"WaitUntilAlreadyTrueIsFirstTestedNextFrame", [](Runner& r) { return r.Until([] { return true; }); }, 1,
     1},
    {"WaitWhileAlreadyFalseIsFirstTestedNextFrame", [](Runner& r) { return r.While([] { return false; }); },
     1, 1},
    {"WaitWhileForeverTrueNeverEnds", [](Runner& r) { return r.While([] { return true; }); }, 1, -1},
    {"FinishedOperationResumesNextFrame", [](Runner& r) { return r.Operation(DoneOperation()); }, 1, 1},
};

// The case name becomes part of the test name, so it must be unique in its table and use only
// letters, digits and underscores. The same holds for the other tables here.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

using RoutineTiming = Routines;

// Guards against measuring from frame 0: started in frame 5, a wait of 60 steps ends in frame 65,
// not 60.
TEST_F(RoutineTiming, WaitsCountFromTheFrameTheRoutineStartedIn) {
    Step(5);
    runner->StartRoutine(runner->Seconds(1));
    EXPECT_EQ(EndFrame(200), 65);
}

// The counter shows when the condition is asked: not during StartRoutine, once in frame 1 and once
// in frame 2. The second answer is true and resumes the routine within that same frame.
TEST_F(RoutineTiming, WaitUntilTestsItsConditionOncePerFrameFromTheNextFrame) {
    int tests = 0;
    bool ready = false;
    runner->StartRoutine(runner->Until([&] {
        ++tests;
        return ready;
    }));
    EXPECT_EQ(tests, 0);
    Step();
    EXPECT_EQ(tests, 1);
    ready = true;
    Step();
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(coretest::Joined(trace), "begin@0 end@2");
}

TEST_F(RoutineTiming, OperationResumesInTheFrameItCompletes) {
    auto op = std::make_shared<engine::AsyncOperation>();
    runner->StartRoutine(runner->Operation(op));
    Step(3);
    // Completed between frames 3 and 4, so frame 4 is the first tick that can notice it. A mark of
    // "end@5" would mean a frame was lost.
    op->Complete();
    Step();
    EXPECT_EQ(coretest::Joined(trace), "begin@0 end@4");
}

// The child's frame is freed before the parent goes on, and the parent continues in frame 2
// without a wait of its own. The third step would expose a parent that resumed one frame late.
TEST_F(RoutineTiming, ChildEndResumesParentInSameFrame) {
    runner->StartRoutine(runner->Parent(2));
    Step(3);
    EXPECT_EQ(coretest::Joined(trace),
              "parent-begin@0 child-begin@0 child-end@2 child-freed parent-after@2 parent-freed");
}

// No Step is made here: the whole chain finishes inside StartRoutine, and the scheduler must not
// keep an entry for it.
TEST_F(RoutineTiming, ChildThatNeverWaitsReturnsToTheParentAtOnce) {
    runner->StartRoutine(runner->Parent(0));
    EXPECT_EQ(coretest::Joined(trace),
              "parent-begin@0 child-begin@0 child-end@0 child-freed parent-after@0 parent-freed");
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// Routines added during the tick of frame 1 must not be resumed in that same tick, or "inner@1"
// would appear. In frame 2 the spawner comes first because it was started before its children.
TEST_F(RoutineTiming, RoutinesStartedInsideARoutineStepRunTheirFirstStepAtOnce) {
    constexpr int kSpawned = 40;  // enough to grow the scheduler's list mid-tick
    runner->StartRoutine(runner->Spawner(kSpawned));
    Step(3);
    coretest::Trace expected{"spawn@1"};
    expected.insert(expected.end(), kSpawned, "inner-begin@1");
    expected.insert(expected.end(), {"spawned@1", "spawner-end@2"});
    expected.insert(expected.end(), kSpawned, "inner@2");
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// Each stop action gets both the fixture and the parent routine's handle and uses whichever it
// needs. A case with stops set to false expects the routines to carry on.
struct StopCase {
    const char* name;
    std::function<void(Routines&, engine::RoutineHandle)> stop;
    bool stops;
};

class RoutineStops : public Routines, public ::testing::WithParamInterface<StopCase> {};

// A child waiting 1000 frames keeps the parent suspended throughout, so the freed marks can only
// come from the stop. Both names are looked for, since stopping the outer routine must also free
// the frame of the child it awaits.
TEST_P(RoutineStops, EndTheRoutineAndFreeItsFrames) {
    auto handle = runner->StartRoutine(runner->Parent(1000));
    runner->StartRoutine(runner->Loop("loop"));
    Step();
    // Drops the marks of frames 0 and 1, so whatever is found afterwards follows from the stop.
    trace.clear();
    GetParam().stop(*this, handle);
    Step(3);
    if (GetParam().stops) {
        EXPECT_FALSE(engine::RoutineScheduler::IsRunning(handle));
        EXPECT_NE(std::find(trace.begin(), trace.end(), "child-freed"), trace.end());
        EXPECT_NE(std::find(trace.begin(), trace.end(), "parent-freed"), trace.end());
        EXPECT_EQ(std::find(trace.begin(), trace.end(), "parent-after@4"), trace.end());
    } else {
        EXPECT_TRUE(engine::RoutineScheduler::IsRunning(handle));
        EXPECT_EQ(coretest::Joined(trace), "loop@2 loop@3 loop@4");
    }
}

const StopCase kStops[] = {
    {"DeactivatingTheHostObject", [](Routines& t, engine::RoutineHandle) { t.host->SetActive(false); }, true},
    {"DeactivatingAnAncestor",
     [](Routines& t, engine::RoutineHandle) {
         // The host keeps its own active flag and is switched off only through its new parent, so
         // the stop must follow the state in the hierarchy.
         GameObject* root = t.Make("root");
         t.host->SetParent(root);
         root->SetActive(false);
     },
     true},
    {"DestroyingTheHostObject", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.host); }, true},
    {"DestroyingTheHostComponent", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.runner); },
     true},
    {"StopRoutineByHandle", [](Routines& t, engine::RoutineHandle h) { t.runner->StopRoutine(h); }, true},
    {"StopAllRoutines", [](Routines& t, engine::RoutineHandle) { t.runner->StopAllRoutines(); }, true},
    {"DisablingTheComponentOnlyKeepsItRunning",
     [](Routines& t, engine::RoutineHandle) { t.runner->enabled(false); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoutineStops, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

using RoutineStopping = Routines;

// The host is off and on again with no Step between, so a scheduler that only looked at the host
// on its next tick would miss the change. The frame has to be freed by the deactivation itself.
TEST_F(RoutineStopping, ReactivatingTheHostDoesNotResumeAStoppedRoutine) {
    runner->StartRoutine(runner->Loop("loop"));
    Step();
    host->SetActive(false);
    host->SetActive(true);
    Step(2);
    EXPECT_EQ(coretest::Joined(trace), "loop@1 loop-freed");
}

TEST_F(RoutineStopping, RoutineStoppingItselfRunsOnToItsNextWaitOnly) {
    runner->self = runner->StartRoutine(runner->StopsItself());
    Step(3);
    EXPECT_EQ(coretest::Joined(trace), "a@0 b@1");
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(runner->self));
}

// The loop was started first, so it still gets its mark in frame 1. Its frame is then freed during
// the StopAllRoutines call, ahead of "stopped-all", while the calling routine runs on to its next
// wait and ends there.
TEST_F(RoutineStopping, StopAllFromInsideARoutineEndsItAndItsSiblings) {
    runner->StartRoutine(runner->Loop("other"));
    auto h = runner->StartRoutine(runner->StopsAll());
    Step(3);
    EXPECT_EQ(coretest::Joined(trace), "other@1 other-freed stopped-all@1");
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(h));
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// Calling Frame() only creates the routine; its body starts in StartRoutine. A refused start
// therefore leaves the trace empty, without even a "begin", and returns a handle that tests false.
TEST_F(RoutineStopping, HostInactiveRefusesToStartWithALogLine) {
    host->SetActive(false);
    auto h = runner->StartRoutine(runner->Frame());
    EXPECT_FALSE(h);
    EXPECT_EQ(coretest::Joined(trace), "");
    EXPECT_TRUE(engine::Log::Contains("routine not started: its host 'host' is inactive"));
}

struct ConditionStopCase {
    const char* name;
    std::function<void(Routines&)> sideEffect;
};

class RoutineConditionStops : public Routines, public ::testing::WithParamInterface<ConditionStopCase> {};

// The condition is asked from the scheduler's own loop; a routine it ends there must not be resumed.
TEST_P(RoutineConditionStops, EndTheRoutineEvenWhenTheConditionThenHolds) {
    // This function is held by the wait inside the routine's own frame, so the side effect ends
    // the routine while its condition is still being evaluated. Returning true afterwards tempts
    // the scheduler to resume it, which would show as "end@1".
    runner->StartRoutine(runner->Until([this] {
        GetParam().sideEffect(*this);
        return true;
    }));
    Step(3);
    EXPECT_EQ(coretest::Joined(trace), "begin@0");
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// The last case is the harshest: the host and its Runner are gone when the condition returns, so a
// resumed routine would write its mark through a destroyed object.
const ConditionStopCase kConditionStops[] = {
    {"DeactivatingTheHost", [](Routines& t) { t.host->SetActive(false); }},
    {"StoppingAllRoutinesOfTheHost", [](Routines& t) { t.runner->StopAllRoutines(); }},
    {"DestroyingTheHostAtOnce", [](Routines& t) { engine::DestroyImmediate(t.host); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoutineConditionStops, ::testing::ValuesIn(kConditionStops),
                         [](const ::testing::TestParamInfo<ConditionStopCase>& info) {
                             return info.param.name;
                         });

// The exception thrown in the child ends the whole chain, so the parent's handle stops running and
// "parent-after" never appears. The exception's text has to reach the log.
TEST_F(RoutineStopping, ExceptionStopsTheRoutineWithoutResumingItsParent) {
    auto h = runner->StartRoutine(runner->AwaitsThrower());
    Step(3);
    EXPECT_EQ(coretest::Joined(trace), "");
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(h));
    EXPECT_TRUE(engine::Log::Contains("routine stopped by an exception: boom"));
}

}  // namespace
