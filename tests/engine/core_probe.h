// Test helpers shared by the engine-core tests: a component that records its lifecycle calls.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace coretest {

using Trace = std::vector<std::string>;

inline std::string Joined(const Trace& t) {
    std::string out;
    for (const auto& s : t) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Records "<tag>.<Hook>" for every lifecycle call; an optional action runs inside each hook.
class Probe : public engine::Component {
  public:
    using Action = std::function<void(Probe&)>;
    Probe(Trace* trace, std::string tag, int order = 0)
        : trace_(trace), tag_(std::move(tag)), order_(order) {}

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    int ExecutionOrder() const override { return order_; }
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }

    const std::string& tag() const { return tag_; }

  private:
    void Hook(const char* hook, Action& action) {
        trace_->push_back(tag_ + "." + hook);
        if (action) action(*this);
    }
    Trace* trace_;
    std::string tag_;
    int order_;
};

// Starts and ends every test from a reset engine with a live empty scene.
class CoreTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        scene = engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    }
    // A "|" in the trace, then one frame: expected traces read frame by frame.
    void MarkStep() {
        trace.push_back("|");
        Step();
    }
    void Mark() { trace.push_back("|"); }
    engine::GameObject* Make(const std::string& name) { return engine::SceneManager::CreateGameObject(name); }
    Probe* AddProbe(engine::GameObject* go, const std::string& tag, int order = 0) {
        return go->AddComponent<Probe>(&trace, tag, order);
    }
    std::string Take() {
        std::string s = Joined(trace);
        trace.clear();
        return s;
    }

    Trace trace;
    engine::Scene* scene = nullptr;
};

}  // namespace coretest
