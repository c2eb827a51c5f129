/*
 * Runs a frame as a fixed sequence of static services, with three points where other layers plug
 * in callbacks. All hooks share one list sorted by order, and each phase walks it and runs its
 * own. Reset leaves that list alone.
 */
#include "engine/core/Engine.h"

#include <algorithm>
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
    int order;
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> h;
    return h;
}
void RunHooks(Engine::Phase phase) {
    // A hook must not call AddHook, which would change the list under this loop.
    for (auto& h : Hooks())
        if (h.phase == phase) h.fn();
}
}  // namespace

void Engine::AddHook(Phase phase, int order, std::string name, std::function<void()> fn) {
    auto& hooks = Hooks();
    // The match is by name alone, so adding a name under another phase moves it there.
    std::erase_if(hooks, [&](const Hook& h) { return h.name == name; });
    hooks.push_back(Hook{phase, order, std::move(name), std::move(fn)});
    // Stable, so hooks of equal order run in the order they were added.
    std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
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
