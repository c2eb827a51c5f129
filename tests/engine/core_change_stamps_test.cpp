// Change stamps and the rename count while a loading worker builds objects next to a running frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using engine::GameObject;
using engine::Transform;

using ChangeStamps = CoreTest;

constexpr int kRounds = 1000000;

// The worker does what a scene build does: new objects, each with a name and a fresh transform stamp, and
// structure changes as they are put together.
TEST_F(ChangeStamps, StayDistinctAndGrowWhileAWorkerBuildsObjects) {
    GameObject* moved = Make("moved");
    std::vector<uint64_t> workerStamps, mainStamps;
    workerStamps.reserve(kRounds);
    mainStamps.reserve(kRounds);
    std::vector<std::unique_ptr<GameObject>> built;
    built.reserve(kRounds / 100);
    const uint64_t renamesBefore = engine::Object::renameCount();

    std::atomic<bool> go{false};
    std::thread worker([&] {
        while (!go.load()) std::this_thread::yield();  // both loops run side by side
        for (int i = 0; i < kRounds; ++i) {
            Transform t(nullptr);
            workerStamps.push_back(t.localVersion());
            Transform::NoteStructureChange();
            if (i % 100 == 0) built.push_back(std::make_unique<GameObject>("built"));
        }
    });
    bool structureWentBack = false;
    go.store(true);
    for (int i = 0; i < kRounds; ++i) {
        moved->transform().Touch();
        mainStamps.push_back(moved->transform().localVersion());
        const uint64_t before = Transform::structureVersion();
        Transform::NoteStructureChange();
        if (Transform::structureVersion() <= before) structureWentBack = true;
        if (i % 100 == 0) moved->name("moved");
    }
    worker.join();

    EXPECT_FALSE(structureWentBack);
    EXPECT_TRUE(std::is_sorted(mainStamps.begin(), mainStamps.end()));
    std::vector<uint64_t> all = workerStamps;
    all.insert(all.end(), mainStamps.begin(), mainStamps.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "two changes got the same stamp";
    EXPECT_EQ(engine::Object::renameCount() - renamesBefore, 2u * (kRounds / 100));
    built.clear();  // deleted on the main thread, as the scene loader does
}

}  // namespace
