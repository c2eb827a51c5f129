// Reparenting objects: between scenes, into inactive parents, and objects that belong to no scene yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

// These tests reparent objects and then check which scene owns them, which lifecycle hooks ran and
// whether they outlive a scene load. The fixture installs a scene source that can load just
// "Next", built empty, so anything found after that load came over from before it. Objects start
// in the active scene, in the surviving scene reached through DontDestroyOnLoad, or, when built
// with plain new, in no scene at all. Deferred destruction needs a Step before its effect can be
// checked.
class Hierarchy : public CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::SetSource([](const std::string& n) { return n == "Next"; },
                                [](const std::string& n, const std::function<void(float)>&, std::string&) {
                                    return std::make_unique<engine::Scene>(n);
                                });
    }
    void TearDown() override {
        CoreTest::TearDown();
        SceneManager::SetSource(nullptr, nullptr);
    }
};

TEST_F(Hierarchy, RootMovedUnderASurvivorRunsNoHooksAndSurvivesTheNextLoad) {
    GameObject* keep = Make("keep");
    SceneManager::DontDestroyOnLoad(keep);
    GameObject* moved = Make("moved");
    AddProbe(moved, "moved");
    // Adding the probe to an active object already ran Awake and OnEnable. Clearing here makes the
    // empty trace at the end cover the move and the load alone.
    trace.clear();
    moved->SetParent(keep);
    EXPECT_EQ(moved->scene(), keep->scene());
    // RootIndex gives -1 once the object is no longer a root of that scene; it now hangs below
    // keep.
    EXPECT_EQ(SceneManager::GetActiveScene()->RootIndex(moved), -1);
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_EQ(SceneManager::Find("keep/moved"), moved);
    EXPECT_EQ(coretest::Joined(trace), "");
}

TEST_F(Hierarchy, ChildUnparentedBecomesARootOfItsOwnScene) {
    GameObject* keep = Make("keep");
    SceneManager::DontDestroyOnLoad(keep);
    GameObject* child = Make("child");
    child->SetParent(keep);
    // A null parent makes the child a root of the scene its old parent was in, not of the active
    // one, which is why it outlives the load.
    child->SetParent(nullptr);
    EXPECT_EQ(child->scene(), keep->scene());
    EXPECT_NE(child->scene(), SceneManager::GetActiveScene());
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_EQ(SceneManager::Find("child"), child);
}

TEST_F(Hierarchy, ChildMovedIntoAnotherSceneDiesWithThatScene) {
    GameObject* keep = Make("keep");
    SceneManager::DontDestroyOnLoad(keep);
    GameObject* child = Make("child");
    child->SetParent(keep);
    Ref<GameObject> ref = child;
    GameObject* local = Make("local");
    // This second move takes the child back out of the surviving scene, so the load destroys it
    // along with local.
    child->SetParent(local);
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_FALSE(ref);
}

TEST_F(Hierarchy, ReparentingIntoAnInactiveParentDisablesAndBackEnables) {
    GameObject* off = Make("off");
    off->SetActive(false);
    GameObject* a = Make("a");
    AddProbe(a, "a");
    GameObject* on = Make("on");
    a->SetParent(off);
    EXPECT_FALSE(a->activeInHierarchy());
    // Awake ran when the probe was added and is not repeated; crossing the inactive parent costs
    // one OnDisable and one OnEnable.
    a->SetParent(on);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(coretest::Joined(trace), "a.Awake a.OnEnable a.OnDisable a.OnEnable");
}

TEST_F(Hierarchy, ParentingUnderItsOwnDescendantIsRefused) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    b->SetParent(a);
    // b is already below a, so this link would close a loop. The call logs and leaves both parent
    // links as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(engine::Log::Contains("SetParent: 'a' cannot become a child of its own descendant"));
}

TEST_F(Hierarchy, FreeObjectAdoptedByALiveParentWakesAndIsOwnedByIt) {
    auto* free = new GameObject("free");
    AddProbe(free, "free");
    EXPECT_EQ(coretest::Joined(trace), "");
    GameObject* parent = Make("parent");
    // Adoption makes the parent the owner and, as the parent is active in a scene, wakes the probe
    // that stayed silent until now.
    free->SetParent(parent);
    EXPECT_EQ(coretest::Joined(trace), "free.Awake free.OnEnable");
    Ref<GameObject> ref = free;
    engine::Destroy(parent);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(Hierarchy, ChildTakenOutOfAFreeObjectJoinsTheActiveScene) {
    auto owner = std::make_unique<GameObject>("template");
    auto* child = new GameObject("child");
    child->SetParent(owner.get());
    AddProbe(child, "child");
    // The old parent has no scene to pass on, so the child falls back to the active one and wakes
    // there. From then on owner no longer holds it.
    child->SetParent(nullptr);
    EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::Find("child"), child);
    EXPECT_EQ(coretest::Joined(trace), "child.Awake child.OnEnable");
}

TEST_F(Hierarchy, DestroyingAFreeObjectDeletesItAndItsChildren) {
    auto* free = new GameObject("free");
    auto* child = new GameObject("child");
    child->SetParent(free);
    Ref<GameObject> childRef = child;
    engine::Destroy(free);
    Step();
    EXPECT_FALSE(childRef);
}

}  // namespace
