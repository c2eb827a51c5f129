#include "engine/core/Engine.h"

#include <vector>

#include "engine/core/Invoker.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct Hook {
    Engine::Phase phase;
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> h;
    return h;
}
void RunHooks(Engine::Phase phase) {
    for (auto& h : Hooks())
        if (h.phase == phase) h.fn();
}
}  // namespace

void Engine::AddHook(Phase phase, std::string name, std::function<void()> fn) {
    for (auto& h : Hooks())
        if (h.name == name) {
            h.phase = phase;
            h.fn = std::move(fn);
            return;
        }
    Hooks().push_back(Hook{phase, std::move(name), std::move(fn)});
}

void Engine::Step(double realDelta) {
    Time::Advance(realDelta);
    MainThread::Drain();
    SceneManager::ProcessPending();
    Lifecycle::RunStarts();
    RunHooks(Phase::Input);
    Lifecycle::RunUpdates();
    RoutineScheduler::Tick();
    Invoker::Tick();
    Lifecycle::RunLateUpdates();
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Draw);
    Lifecycle::FlushDestroys();
}

void Engine::Reset() {
    SceneManager::Reset();
    RoutineScheduler::Reset();
    StaticReset::ResetAll();
    MainThread::Reset();
}

}  // namespace engine
