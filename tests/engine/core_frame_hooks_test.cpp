// Update and LateUpdate reach every component type that declares them, whether the type declares them
// itself or through a base, and whichever way the component was made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Checks that each component type gets exactly the frame hooks it declares. Each type is added in
// three ways: by type, through a base pointer and by registered name. The hooks add to g_counts,
// which is cleared after the component is added and compared after two steps.
struct Counts {
    int update = 0;
    int late = 0;
};
Counts g_counts;

struct HookUpdatesOnly : Component {
    void Update() override { ++g_counts.update; }
};
struct HookLateOnly : Component {
    void LateUpdate() override { ++g_counts.late; }
};
struct HookBoth : Component {
    void Update() override { ++g_counts.update; }
    void LateUpdate() override { ++g_counts.late; }
};
struct HookInheritsBoth : HookBoth {};  // declares neither itself
// Overrides a hook that doesn't run every frame, so having some hook must not count as having
// Update or LateUpdate.
struct HookNeither : Component {
    void Start() override {}
};
// An unrelated overload hides the hook's name; the override below it must still run.
struct HookOverloads : HookUpdatesOnly {
    using HookUpdatesOnly::Update;
    void Update(int) {}
};
ENGINE_REGISTER_COMPONENT(HookUpdatesOnly);
ENGINE_REGISTER_COMPONENT(HookLateOnly);
ENGINE_REGISTER_COMPONENT(HookBoth);
ENGINE_REGISTER_COMPONENT(HookInheritsBoth);
ENGINE_REGISTER_COMPONENT(HookNeither);
ENGINE_REGISTER_COMPONENT(HookOverloads);

struct HookTypeCase {
    const char* name;  // also its registered name
    // Returns the base type, so AddComponent sees only a Component and can't learn the hooks from
    // the static type.
    std::unique_ptr<Component> (*make)();
    Component* (*add)(GameObject&);
    // Calls expected in one step, as {update, late}.
    Counts perFrame;
};

// The lambdas capture nothing and so convert to plain function pointers, which lets cases of
// different T share one array.
template <class T>
HookTypeCase Case(const char* name, Counts perFrame) {
    return {name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
            [](GameObject& g) -> Component* { return g.AddComponent<T>(); }, perFrame};
}

class FrameHooks : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        g_counts = {};
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(FrameHooks, EveryTypeThatDeclaresAHookGetsItEveryFrameHoweverItWasMade) {
    const HookTypeCase cases[] = {
        Case<HookUpdatesOnly>("HookUpdatesOnly", {1, 0}),
        Case<HookLateOnly>("HookLateOnly", {0, 1}),
        Case<HookBoth>("HookBoth", {1, 1}),
        Case<HookInheritsBoth>("HookInheritsBoth", {1, 1}),
        Case<HookNeither>("HookNeither", {0, 0}),
        Case<HookOverloads>("HookOverloads", {1, 0}),
    };
    // The trace prints these as numbers: 0 by type, 1 by pointer, 2 by registry.
    enum class Made { AddComponentOfType, AddComponentOfPointer, Registry };
    for (const auto& c : cases)
        for (Made made : {Made::AddComponentOfType, Made::AddComponentOfPointer, Made::Registry}) {
            SCOPED_TRACE(std::string(c.name) + " made " + std::to_string(static_cast<int>(made)));
            // Each combination starts with an empty engine, or hosts from earlier rounds would add
            // their own calls.
            Engine::Reset();
            SceneManager::EmptyScene("Test");
            GameObject* g = SceneManager::CreateGameObject("Host");
            if (made == Made::AddComponentOfType) {
                c.add(*g);
            } else if (made == Made::AddComponentOfPointer) {
                g->AddComponent(c.make());
            } else {
                // The registry looks the type up by text, so c.name must match the name it was
                // registered under.
                g->AddComponent(Registry::CreateComponent(c.name));
            }
            g_counts = {};
            Engine::Step(Engine::kHeadlessStep);  // Start, then the first Update
            Engine::Step(Engine::kHeadlessStep);
            // Two steps give twice the per-frame count: HookInheritsBoth with {1, 1} must reach 2
            // and 2. A total of 1 would mean that the first frame was missed, and 4 that the
            // component was listed twice.
            EXPECT_EQ(g_counts.update, 2 * c.perFrame.update);
            EXPECT_EQ(g_counts.late, 2 * c.perFrame.late);
        }
}

}  // namespace
