// The main-thread queue: work posted by other threads runs at the start of the next step; the thread check.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;

using MainThreadQueue = CoreTest;

// Work posted to the main-thread queue is kept until the next Step and runs there ahead of Start
// and Update. The tests post from a worker and from the main thread, then read the trace to see
// which step ran the work. Workers are joined before results are checked, so nothing is read while
// another thread may still write it.
TEST_F(MainThreadQueue, WorkerPostRunsAtTheStartOfTheNextStep) {
    AddProbe(Make("a"), "a");
    trace.clear();
    std::thread worker([this] { engine::MainThread::Post([this] { trace.push_back("posted"); }); });
    worker.join();
    EXPECT_EQ(coretest::Joined(trace), "");
    Step();
    EXPECT_EQ(coretest::Joined(trace), "posted a.Start a.Update a.LateUpdate");
}

TEST_F(MainThreadQueue, PostFromADrainedCallWaitsForTheNextStep) {
    engine::MainThread::Post([this] {
        trace.push_back("first");
        // Posted while the queue is being drained, this waits for the following step, so work that
        // posts itself again cannot hold up a frame.
        engine::MainThread::Post([this] { trace.push_back("second"); });
    });
    Step();
    EXPECT_EQ(coretest::Joined(trace), "first");
    Step();
    EXPECT_EQ(coretest::Joined(trace), "first second");
}

TEST_F(MainThreadQueue, ResetDropsWorkNotYetDrained) {
    engine::MainThread::Post([this] { trace.push_back("stale"); });
    // The reset empties the queue, so the step that follows finds nothing to run.
    engine::Engine::Reset();
    Step();
    EXPECT_EQ(coretest::Joined(trace), "");
}

TEST_F(MainThreadQueue, KnowsWhichThreadIsMain) {
    EXPECT_TRUE(engine::MainThread::IsMainThread());
    // Starts as true so that the final check passes only if the worker really wrote false.
    bool onWorker = true;
    std::thread worker([&] { onWorker = engine::MainThread::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST_F(MainThreadQueue, AssertMainThreadLogsOnlyOffTheMainThreadInDebugBuilds) {
    engine::AssertMainThread("Bus.Post");
    EXPECT_FALSE(engine::Log::Contains("Bus.Post"));
    std::thread worker([] { engine::AssertMainThread("Bus.Post"); });
    worker.join();
#ifdef NDEBUG
    // With NDEBUG defined the check logs nothing, even from a worker.
    EXPECT_FALSE(engine::Log::Contains("Bus.Post"));
#else
    EXPECT_TRUE(engine::Log::Contains("Bus.Post called off the main thread"));
#endif
}

}  // namespace
