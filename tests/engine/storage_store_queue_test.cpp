// The store's queue under load: superseded changes merged, barriers, and the word that a write reached the
// disk.
#include "engine/core/MainThread.h"
#include "engine/storage/CrashPoint.h"
#include "storage_store_fixture.h"

namespace {
using namespace store_test;
using engine::CrashPoint;

// A waiting change gives way to a newer one for the same file, so 100 writes and the delete at i =
// 60 come down to a single disk operation that writes v99. Reads in between still see each value
// in turn.
TEST_F(StoreTest, AFileIsWrittenOnceWithItsNewestBytesHoweverManyChangesWaited) {
    SecureFileStore::SetHoldWorkerForTests(true);
    for (int i = 0; i < 100; ++i) {
        if (i == 60) {
            ASSERT_TRUE(SecureFileStore::Delete("gameData"));
        }
        ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v" + std::to_string(i))));
        // A change to another file in the middle must not split the changes to gameData into two
        // disk writes.
        if (i == 50) {
            ASSERT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
        }
        EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v" + std::to_string(i)));
    }
    SecureFileStore::Flush();
    EXPECT_EQ(SecureFileStore::PerformedForTests("gameData"), 1);
    EXPECT_EQ(SecureFileStore::PerformedForTests("chapter1"), 1);
    SecureFileStore::Reset();
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v99"));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("chapter1"), Text("c1"));
}

// A crash just before the chapter file is written shows what had to land before it.
TEST_F(StoreTest, ABarrierKeepsWhatWasQueuedBeforeItAheadOfWhatWasQueuedAfter) {
    const std::pair<bool, const char*> cases[] = {{true, "g1"}, {false, "g2"}};
    for (const auto& [barrier, gameDataAtCrash] : cases) {
        SCOPED_TRACE(barrier ? "with a barrier" : "without");
        WriteToDisk("gameData", Text("g0"));
        SecureFileStore::SetHoldWorkerForTests(true);
        ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("g1")));
        ASSERT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
        if (barrier) SecureFileStore::Barrier();
        ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("g2")));
        CrashPoint::ArmForTests("write:chapter1");
        SecureFileStore::Flush();
        EXPECT_TRUE(CrashPoint::Crashed());
        CrashPoint::ArmForTests("");
        SecureFileStore::Reset();
        EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text(gameDataAtCrash));
        EXPECT_FALSE(SecureFileStore::Exists("chapter1"));
        SecureFileStore::Flush();
    }
}

// The write of "a" is replaced by "b" before it reaches the disk, yet its writer is told of
// success too, once the newer bytes are there. An empty error means success.
TEST_F(StoreTest, AWriterIsToldOnTheMainThreadOnceItsBytesAreOnDiskOrWhyNot) {
    std::vector<std::string> told;
    auto listen = [&](const char* who) {
        // who is copied because it is gone when listen returns; told is held by reference and has
        // to outlive the callbacks.
        return [&, who](const std::string& error) {
            EXPECT_TRUE(engine::MainThread::IsMainThread());
            told.push_back(std::string(who) + ":" + error);
        };
    };
    SecureFileStore::SetHoldWorkerForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("a"), listen("first")));
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("b"), listen("superseded")));
    SecureFileStore::Flush();
    EXPECT_TRUE(told.empty()) << "the word comes through the main thread's queue";
    // Flush waits for the disk but runs no callbacks; they wait here until the main thread drains
    // its queue.
    engine::MainThread::Drain();
    EXPECT_EQ(told, (std::vector<std::string>{"first:", "superseded:"}));

    told.clear();
    SecureFileStore::SetFailWritesForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("c"), listen("failed")));
    SecureFileStore::Flush();
    engine::MainThread::Drain();
    EXPECT_EQ(told, (std::vector<std::string>{"failed:writes are set to fail"}));
}

}  // namespace
