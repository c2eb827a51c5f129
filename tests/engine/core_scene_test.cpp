// Scenes: async loading on a worker, activation, survivors, refused and failed loads, and lookup order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using coretest::Probe;
using engine::GameObject;
using engine::Scene;
using engine::SceneManager;

// Carries only a label, so a lookup test can tell which component was found and in what order.
class Marker : public engine::Component {
  public:
    explicit Marker(std::string t) : tag(std::move(t)) {}
    std::string tag;
};

// Awaits a load and notes the frame it resumed in.
class LoadWaiter : public engine::Component {
  public:
    // The operation is shared into the coroutine frame, so it stays alive while awaited even if
    // the caller lets go of it.
    engine::Routine Await(std::shared_ptr<engine::AsyncOperation> op) {
        engine::WaitForOperation wait{std::move(op)};
        co_await wait;
        resumedFrame = engine::Time::frameCount();
    }
    // Stays -1 until the wait is over, which no real frame number can be mistaken for.
    int resumedFrame = -1;
};

class Scenes : public CoreTest {
  public:
    using Build = std::function<std::unique_ptr<Scene>(const std::string& name, std::string& error)>;

    void SetUp() override {
        CoreTest::SetUp();
        // The first function decides whether a name may be loaded at all, the second builds the
        // scene. The builder also runs on the worker thread and reads the map there, so a test
        // must add its entries before it starts a load.
        SceneManager::SetSource(
            [this](const std::string& n) { return builds.count(n) > 0; },
            [this](const std::string& n, const std::function<void(float)>& progress, std::string& error) {
                progress(0.5f);
                // An exception from a builder is passed on from here, so the loading code has to
                // turn it into a failed load.
                return builds.at(n)(n, error);
            });
        // "Level": one object with a probe; built on the worker, so it must not touch live state.
        builds["Level"] = [this](const std::string& n, std::string&) {
            auto s = std::make_unique<Scene>(n);
            AddProbe(s->AddRoot(std::make_unique<GameObject>("new")), "new");
            return s;
        };
    }
    void TearDown() override {
        // Both source functions capture this fixture, so they have to be taken out before it is
        // destroyed. They stay in place until the base teardown is over.
        CoreTest::TearDown();
        SceneManager::SetSource(nullptr, nullptr);
    }
    // Waits (without stepping) until the worker has built the scene.
    static bool WaitBuilt(const engine::AsyncOperation& op) {
        // A progress of 0.9 means built but not activated. The loop sleeps about 1 ms up to 5000
        // times, so a stuck worker fails the test after some seconds and does not hang it.
        for (int i = 0; i < 5000 && op.progress() < 0.9f; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return op.progress() >= 0.9f;
    }
    // Steps until the operation is done.
    static bool StepUntilDone(const engine::AsyncOperation& op) {
        // Stepping is needed because a load is only brought to its end in a Step, however far the
        // worker has got. The sleep gives the worker time and is left out once the operation is
        // done.
        for (int i = 0; i < 5000 && !op.isDone(); ++i) {
            Step();
            if (!op.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return op.isDone();
    }

    // Scene name to builder. A name without an entry counts as not in the build.
    std::map<std::string, Build> builds;
};

using AsyncSceneLoad = Scenes;

// Shows that building and activating are separate: after five frames on hold the old scene is
// still active, and the empty trace proves that none of the new objects has been woken. One Step
// after permission is given completes everything.
TEST_F(AsyncSceneLoad, HoldsAtNinetyPercentWhileActivationIsNotAllowed) {
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    // The scene can change only in a Step, so setting this before the first one is early enough,
    // even if the worker has already finished.
    op->allowSceneActivation = false;
    ASSERT_TRUE(WaitBuilt(*op));
    Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
    EXPECT_EQ(coretest::Joined(trace), "");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
}

// Fixes the order within the activation frame. The old scene is disabled and destroyed before the
// new one wakes, and the new objects get Start and their first Update in that same frame.
// Survivors update ahead of the scene's objects and get no second Awake or OnEnable.
TEST_F(AsyncSceneLoad, ActivationEndsTheOldSceneAndKeepsSurvivorsAwake) {
    AddProbe(Make("old"), "old");
    GameObject* keep = Make("keep");
    AddProbe(keep, "keep");
    SceneManager::DontDestroyOnLoad(keep);
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded.Subscribe([&](Scene* s) { loaded.push_back(s->name()); });
    Step();
    trace.clear();
    auto op = SceneManager::LoadSceneAsync("Level");
    // Activation is held back until the worker is done, so that exactly one Step follows.
    // Otherwise the number of "keep.Update" marks would depend on the worker's speed.
    op->allowSceneActivation = false;
    ASSERT_TRUE(WaitBuilt(*op));
    op->allowSceneActivation = true;
    Step();
    EXPECT_EQ(
        coretest::Joined(trace),
        "old.OnDisable old.OnDestroy new.Awake new.OnEnable new.Start keep.Update new.Update keep.LateUpdate "
        "new.LateUpdate");
    EXPECT_EQ(SceneManager::Find("keep"), keep);
    EXPECT_EQ(SceneManager::Find("old"), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
}

TEST_F(AsyncSceneLoad, RoutineAwaitingTheLoadResumesInTheActivationFrame) {
    GameObject* host = Make("loader");
    // Without this the host would go down with the old scene, and its routine would be stopped
    // before it could resume.
    SceneManager::DontDestroyOnLoad(host);
    auto* waiter = host->AddComponent<LoadWaiter>();
    auto op = SceneManager::LoadSceneAsync("Level");
    op->allowSceneActivation = false;
    waiter->StartRoutine(waiter->Await(op));
    ASSERT_TRUE(WaitBuilt(*op));
    // A built scene on hold is not a completed operation, so two more frames must not wake the
    // routine.
    Step(2);
    EXPECT_EQ(waiter->resumedFrame, -1);
    op->allowSceneActivation = true;
    Step();
    EXPECT_EQ(waiter->resumedFrame, engine::Time::frameCount());
}

TEST_F(AsyncSceneLoad, ResetWhileAWorkerIsBuildingDiscardsItsScene) {
    builds["Slow"] = [this](const std::string& n, std::string& e) {
        // The delay keeps the worker busy while Reset is called on the main thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return builds.at("Level")(n, e);
    };
    auto op = SceneManager::LoadSceneAsync("Slow");
    ASSERT_NE(op, nullptr);
    engine::Engine::Reset();
    EXPECT_FALSE(SceneManager::IsLoading());
    // A scene delivered late would take the place of this one and leave "new.Awake" in the trace,
    // so both are checked after a few frames.
    SceneManager::EmptyScene("After");
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "After");
    EXPECT_EQ(coretest::Joined(trace), "");
}

// The three ways a load goes wrong: the name is refused before anything is built, the builder
// returns null with an error text, or the builder throws.
enum class Fault { NotInBuild, ReturnsNull, Throws };

struct LoadFailureCase {
    const char* name;
    bool async;
    Fault fault;
    const char* logLine;
};

class SceneLoadFailure : public Scenes, public ::testing::WithParamInterface<LoadFailureCase> {};

// A failed load must leave the running scene as it was. A synchronous load reports failure by
// returning false. An asynchronous one gives a null operation if the name is refused, and
// otherwise an operation that ends as done with failed and error set.
TEST_P(SceneLoadFailure, KeepsTheCurrentSceneAndLogsOneLine) {
    AddProbe(Make("old"), "old");
    // The fault is copied into the builder, since the builder may run on the worker thread.
    builds["Bad"] = [fault = GetParam().fault](const std::string&,
                                               std::string& error) -> std::unique_ptr<Scene> {
        if (fault == Fault::Throws) throw std::runtime_error("unexpected end of input");
        error = "object 'door' has no field 'fSpeed'";
        return nullptr;
    };
    const std::string name = GetParam().fault == Fault::NotInBuild ? "Nowhere" : "Bad";
    if (GetParam().async) {
        auto op = SceneManager::LoadSceneAsync(name);
        if (GetParam().fault == Fault::NotInBuild) {
            EXPECT_EQ(op, nullptr);
            EXPECT_FALSE(SceneManager::IsLoading());
        } else {
            ASSERT_NE(op, nullptr);
            // Failure also counts as done, but it is reported through a Step like success, so
            // waiting without stepping would not be enough.
            ASSERT_TRUE(StepUntilDone(*op));
            EXPECT_TRUE(op->failed);
            EXPECT_FALSE(op->error.empty());
        }
    } else {
        EXPECT_FALSE(SceneManager::LoadScene(name));
    }
    EXPECT_TRUE(engine::Log::Contains(GetParam().logLine)) << "log lacks: " << GetParam().logLine;
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
    EXPECT_NE(SceneManager::Find("old"), nullptr);
    // The trace may hold marks from when "old" was set up, so the test looks for this one entry
    // and does not expect an empty trace.
    EXPECT_EQ(coretest::Joined(trace).find("old.OnDisable"), std::string::npos);
}

// Each fault appears once synchronously and once asynchronously with the same log line, so both
// ways of loading have to word the failure alike.
const LoadFailureCase kFailures[] = {
    {"UnknownNameRefusedUpFront", false, Fault::NotInBuild, "scene 'Nowhere' is not in the build"},
    {"UnknownNameRefusedUpFrontAsync", true, Fault::NotInBuild, "scene 'Nowhere' is not in the build"},
    {"FailedBuild", false, Fault::ReturnsNull,
     "scene 'Bad' failed to load: object 'door' has no field 'fSpeed'"},
    {"FailedBuildAsync", true, Fault::ReturnsNull,
     "scene 'Bad' failed to load: object 'door' has no field 'fSpeed'"},
    {"ThrowingBuild", false, Fault::Throws, "scene 'Bad' failed to load: unexpected end of input"},
    {"ThrowingBuildAsync", true, Fault::Throws, "scene 'Bad' failed to load: unexpected end of input"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SceneLoadFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
                             return info.param.name;
                         });

using SceneSurvivors = Scenes;

// The trace holds only the new scene's marks, so neither survivor was disabled or woken again.
// "new.Start" is absent because no Step follows the load. The pointer comparison shows that the
// child is the same object, not a rebuilt one.
TEST_F(SceneSurvivors, SurviveASceneLoadWithTheirChildrenAndAreNotWokenAgain) {
    GameObject* keep = Make("keep");
    GameObject* child = Make("child");
    child->SetParent(keep);
    AddProbe(keep, "keep");
    AddProbe(child, "child");
    SceneManager::DontDestroyOnLoad(keep);
    trace.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_EQ(coretest::Joined(trace), "new.Awake new.OnEnable");
    EXPECT_EQ(SceneManager::Find("keep/child"), child);
    EXPECT_TRUE(child->activeInHierarchy());
}

// The request for a child is refused with its full path in the log, and the child then goes away
// together with its root.
TEST_F(SceneSurvivors, OnlyRootsCanSurvive) {
    GameObject* root = Make("root");
    GameObject* child = Make("child");
    child->SetParent(root);
    SceneManager::DontDestroyOnLoad(child);
    EXPECT_TRUE(engine::Log::Contains("DontDestroyOnLoad only works for root objects: 'root/child'"));
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneManager::Find("root/child"), nullptr);
}

class SceneLookup : public Scenes {
  public:
    // An empty tag gives an object without a Marker, which serves as a plain node in the tree.
    // Without a parent the object stays a scene root.
    GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
        GameObject* go = Make(name);
        if (parent) go->SetParent(parent);
        if (!tag.empty()) go->AddComponent<Marker>(tag);
        return go;
    }
    static std::string Tags(const std::vector<Marker*>& found) {
        std::string out;
        // Joins with single spaces, so a whole search result compares as one string such as "g2 d2
        // r3".
        for (auto* m : found) out += (out.empty() ? "" : " ") + m->tag;
        return out;
    }
};

// The tree is r1 (inactive), r2 with c2 holding g2 and then d2, and r3. The search goes depth
// first: g2 is found before d2 although it lies deeper, where a level by level search would return
// d2 first.
TEST_F(SceneLookup, FindFirstActiveSearchesSurvivorsThenHierarchyOrderSkippingInactive) {
    GameObject* r1 = Tagged("r1", "r1");
    r1->SetActive(false);
    GameObject* r2 = Tagged("r2", "");
    GameObject* c2 = Tagged("c2", "", r2);
    Tagged("g2", "g2", c2);
    Tagged("d2", "d2", r2);
    Tagged("r3", "r3");
    EXPECT_EQ(SceneManager::FindFirstActive<Marker>()->tag, "g2");
    EXPECT_EQ(Tags(SceneManager::FindAll<Marker>()), "g2 d2 r3");
    EXPECT_EQ(Tags(SceneManager::FindAll<Marker>(true)), "r1 g2 d2 r3");

    // Created last, so it would be found after r3 as an ordinary root. As a survivor it moves to
    // the front, but it is still skipped when inactive.
    GameObject* s = Tagged("s", "s");
    SceneManager::DontDestroyOnLoad(s);
    EXPECT_EQ(SceneManager::FindFirstActive<Marker>()->tag, "s");
    EXPECT_EQ(Tags(SceneManager::FindAll<Marker>()), "s g2 d2 r3");
    s->SetActive(false);
    EXPECT_EQ(SceneManager::FindFirstActive<Marker>()->tag, "g2");
}

// Roots have sibling indices too, and lookup follows them and not the order of creation: b is made
// second, moves from 1 to 0 and is then found first.
TEST_F(SceneLookup, RootSiblingOrderDecidesWhichRootIsFoundFirst) {
    Tagged("a", "a");
    GameObject* b = Tagged("b", "b");
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(SceneManager::FindFirstActive<Marker>()->tag, "b");
}

// The first name has to be a root, so "Door" alone finds nothing although such an object exists
// deeper down. A path that breaks off at its last name gives null, not the nearest match.
TEST_F(SceneLookup, FindByPathWalksFromASceneRoot) {
    GameObject* r = Tagged("Room", "");
    GameObject* door = Tagged("Door", "", r);
    EXPECT_EQ(SceneManager::Find("Room/Door"), door);
    EXPECT_EQ(SceneManager::Find("Room"), r);
    EXPECT_EQ(SceneManager::Find("Door"), nullptr);
    EXPECT_EQ(SceneManager::Find("Room/Window"), nullptr);
}

}  // namespace
