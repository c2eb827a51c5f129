// The manager base: registration, duplicates, early lookups and survival across scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/MySingleton.h"

namespace {
using engine::SceneManager;

// The tag tells copies apart, so a test can see which one is registered and not just that one is.
class ProbeManager : public game::MySingleton<ProbeManager> {
  public:
    std::string tag;
};

// A second manager type, which must keep a registration of its own beside ProbeManager's.
class OtherManager : public game::MySingleton<OtherManager> {};

// Asks for the manager during its own creation step, before the base step has run.
class EarlyLookup : public engine::Component {
  public:
    // Stays null if the lookup fails, which the test tells apart from a found manager.
    ProbeManager* found = nullptr;
    void Awake() override { found = ProbeManager::GetInstance(); }
};

// Scenes built in code: each name maps to a list of root objects holding one manager.
class SingletonLifecycle : public ::testing::Test {
  protected:
    // The tag serves as the object's name and, for a ProbeManager, as the manager's tag, so Find
    // and Registered can be checked against the same string.
    struct Root {
        std::string tag;
        bool dontDestroy;
        bool earlyLookup = false;
        bool other = false;  // an OtherManager instead
    };

    // The first callback says whether a scene exists and the second builds it. Both read the map
    // when a scene is loaded, so a test may fill it after SetUp, and an entry with an empty list
    // is still a loadable scene.
    void SetUp() override {
        engine::Engine::Reset();
        SceneManager::SetSource(
            [this](const std::string& n) { return scenes.count(n) > 0; },
            [this](const std::string& n, const std::function<void(float)>&, std::string&) {
                auto scene = std::make_unique<engine::Scene>(n);
                for (const Root& r : scenes[n]) {
                    auto go = std::make_unique<engine::GameObject>(r.tag);
                    // Added ahead of the manager so that its Awake comes first and the lookup
                    // meets a manager that has not registered yet.
                    if (r.earlyLookup) go->AddComponent<EarlyLookup>();
                    if (r.other) {
                        go->AddComponent<OtherManager>()->IsDontDestroyMe(r.dontDestroy);
                        scene->AddRoot(std::move(go));
                        continue;
                    }
                    auto* m = go->AddComponent<ProbeManager>();
                    m->tag = r.tag;
                    // The flag is set while the scene is still being built, because the manager
                    // acts on it when the scene wakes.
                    m->IsDontDestroyMe(r.dontDestroy);
                    scene->AddRoot(std::move(go));
                }
                return scene;
            });
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Step() { engine::Engine::Step(engine::Engine::kHeadlessStep); }
    static std::string Registered() {
        ProbeManager* m = ProbeManager::GetInstance();
        return m ? m->tag : "none";
    }
    // Counts the components that exist, so it shows a leftover duplicate that Registered, which
    // names one manager, would hide.
    static int Count() { return static_cast<int>(SceneManager::FindAll<ProbeManager>().size()); }

    std::map<std::string, std::vector<Root>> scenes;
};

TEST_F(SingletonLifecycle, SecondCopyInOneSceneDestroysItsObjectAtTheEndOfTheFrame) {
    scenes["A"] = {{"first", false}, {"second", false}};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    EXPECT_EQ(Registered(), "first");
    EXPECT_NE(SceneManager::Find("second"), nullptr);  // deferred
    Step();
    EXPECT_EQ(SceneManager::Find("second"), nullptr);
    EXPECT_EQ(Registered(), "first");
}

TEST_F(SingletonLifecycle, SurvivesASceneSwitchAndTheLaterCopyDestroysItself) {
    scenes["A"] = {{"menu", true}};
    scenes["B"] = {{"copy", true}};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    // The copy's destruction is deferred, so without this step it would still be found and
    // counted.
    Step();
    EXPECT_EQ(Registered(), "menu");
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(SceneManager::Find("copy"), nullptr);
}

TEST_F(SingletonLifecycle, TwoSurvivingManagersOnNeighbouringRootsBothWake) {
    // The launch scene's arrangement: each manager's root leaves the scene during the scene's own wake-up.
    scenes["A"] = {{"menu", true}, {"other", true, false, /*other=*/true}, {"plain", false}};
    // An empty scene replaces A, so whatever is found after it loads must have left A beforehand.
    // If one root's departure made the wake-up skip its neighbour, the other manager would go away
    // with A.
    scenes["B"] = {};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(Registered(), "menu");
    ASSERT_NE(OtherManager::GetInstance(), nullptr);
    EXPECT_EQ(OtherManager::GetInstance()->gameObject()->name(), "other");
}

TEST_F(SingletonLifecycle, WithoutTheFlagTheNextScenesCopyTakesOver) {
    scenes["A"] = {{"a", false}};
    scenes["B"] = {{"b", false}};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    // The manager of A goes with its scene before it can make the new one a duplicate; otherwise b
    // would destroy itself and nothing would be registered.
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(Registered(), "b");
}

TEST_F(SingletonLifecycle, ALookupBeforeTheCreationStepStillLetsTheManagerSurvive) {
    scenes["A"] = {{"menu", true, /*earlyLookup=*/true}};
    scenes["B"] = {};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    auto* early = SceneManager::Find("menu")->GetComponent<EarlyLookup>();
    ASSERT_NE(early->found, nullptr);
    EXPECT_EQ(early->found->tag, "menu");
    // Finding the manager early must not make its own creation step stop short: that step moves it
    // out of the scene, and without it the manager would be lost here.
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(Registered(), "menu");
}

TEST_F(SingletonLifecycle, GetInstanceIsNullUntilAnObjectExistsThenFindsIt) {
    SceneManager::EmptyScene("Test");
    EXPECT_EQ(ProbeManager::GetInstance(), nullptr);
    auto* m = SceneManager::CreateGameObject("late")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::GetInstance(), m);
}

TEST_F(SingletonLifecycle, AfterTheRegisteredOneIsDestroyedTheNextObjectIsFound) {
    scenes["A"] = {{"first", false}};
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    // A manager added after the first is registered destroys itself; one made while none is registered stays.
    engine::Destroy(SceneManager::Find("first"));
    // Destruction takes effect at the end of the frame, and the registration must be empty before
    // the next manager is made, or that one would count as a duplicate.
    Step();
    EXPECT_EQ(ProbeManager::GetInstance(), nullptr);
    auto* next = SceneManager::CreateGameObject("next")->AddComponent<ProbeManager>();
    next->tag = "next";
    EXPECT_EQ(Registered(), "next");
}

}  // namespace
