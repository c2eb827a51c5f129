/*
 * Holds one current and one previous state for the whole process and tells three assignable
 * callbacks about each change. SetState stores both values before it calls anyone, so a callback
 * that asks Current or Previous already sees the new pair.
 */
#include "game/foundation/GameLoop.h"

#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "game/foundation/Log.h"

namespace game {

std::function<void(GameLoop::STATE)> GameLoop::OnStateExit;
std::function<void(GameLoop::STATE)> GameLoop::OnStateEnter;
std::function<void()> GameLoop::OnGameStateChanged;

namespace {
struct States {
    GameLoop::STATE current = GameLoop::STATE::Loading;
    GameLoop::STATE previous = GameLoop::STATE::Loading;
};
// Built on first use, so a call made while other files' statics are still being set up finds it
// ready.
States& S() {
    static States s;
    return s;
}
const bool g_registered = (engine::StaticReset::Register([] { GameLoop::Reset(); }), true);
}  // namespace

GameLoop::STATE GameLoop::Current() {
    return S().current;
}
GameLoop::STATE GameLoop::Previous() {
    return S().previous;
}

const char* GameLoop::NameOf(STATE state) {
    const std::string* name = engine::EnumInfoOf<STATE>().NameOf(static_cast<int>(state));
    return name ? name->c_str() : "?";
}

void GameLoop::SetState(STATE newState) {
    (void)g_registered;
    engine::AssertMainThread("GameLoop::SetState");
    if (newState == S().current) return;
    // Must come before the next assignment: going from Loading to Running leaves previous at
    // Loading.
    S().previous = S().current;
    S().current = newState;
    Log::Info(std::string("[GameLoop]") + NameOf(S().previous) + "-->" + NameOf(S().current));
    if (OnStateExit) OnStateExit(S().previous);
    if (OnStateEnter) OnStateEnter(S().current);
    if (OnGameStateChanged) OnGameStateChanged();
}

void GameLoop::Reset() {
    S() = States{};
    // Dropping the callbacks keeps closures set before the reset from hearing later changes.
    OnStateExit = nullptr;
    OnStateEnter = nullptr;
    OnGameStateChanged = nullptr;
}

}  // namespace game
