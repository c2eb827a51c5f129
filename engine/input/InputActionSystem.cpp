#include "engine/input/InputActionSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputActionMap.h"

namespace engine {

namespace {
std::vector<InputActionMap*>& Maps() {
    static std::vector<InputActionMap*> m;
    return m;
}
const bool g_wired = [] {
    StaticReset::Register([] { InputActionSystem::Reset(); });
    Engine::AddHook(Engine::Phase::Input, 5, "input.actions", [] { InputActionSystem::Update(); });
    return true;
}();
}  // namespace

void InputActionSystem::Add(InputActionMap* map) {
    (void)g_wired;
    auto& m = Maps();
    if (std::find(m.begin(), m.end(), map) == m.end()) m.push_back(map);
}

// Leaves a hole while an update runs over the list; Update closes it.
void InputActionSystem::Remove(InputActionMap* map) {
    for (auto& p : Maps())
        if (p == map) p = nullptr;
}

int InputActionSystem::enabledMapCount() {
    return static_cast<int>(
        std::count_if(Maps().begin(), Maps().end(), [](auto* p) { return p != nullptr; }));
}

void InputActionSystem::Update() {
    auto& m = Maps();
    for (size_t i = 0; i < m.size(); ++i)  // listeners may enable more maps; those start next step
        if (InputActionMap* map = m[i]) map->Update();
    std::erase(m, nullptr);
}

// The maps belong to their owners; forgetting them is enough (they re-register when enabled again).
void InputActionSystem::Reset() {
    for (InputActionMap* map : Maps())
        if (map) map->Forget();
    Maps().clear();
}

}  // namespace engine
