#include "game/foundation/FoundationPlayCommands.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/play/PlayRunner.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

// The gold commands' shared start: the whole number they take and the manager that holds the balance.
TheDataManager* GoldCommand(Cmd c, const std::string& name, int& value, std::string& error) {
    if (!engine::PlayRunner::ParseInt(c.args[0], value)) {
        error = name + " needs a whole number, not '" + c.args[0] + "'";
        return nullptr;
    }
    TheDataManager* manager = TheDataManager::GetInstance();
    if (!manager) error = name + ": there is no data manager";
    return manager;
}

bool ExpectGold(engine::PlayRunner&, Cmd c, std::string& error) {
    int expected = 0;
    TheDataManager* manager = GoldCommand(c, "expect-gold", expected, error);
    if (!manager) return false;
    const int gold = manager->iPLAYER_COIN();
    if (gold == expected) return true;
    error = "expected " + std::to_string(expected) + " gold, the player has " + std::to_string(gold);
    return false;
}

// Sets the balance as a reward or a price would (the global record saves), and says when on the system's
// monotonic clock, so a process watching from outside can tell how long ago each change was made.
bool SetGold(engine::PlayRunner&, Cmd c, std::string& error) {
    int gold = 0;
    TheDataManager* manager = GoldCommand(c, "set-gold", gold, error);
    if (!manager) return false;
    manager->iPLAYER_COIN(gold);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    engine::Log::Info("set-gold " + std::to_string(gold) + " at " +
                      std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
                      " us");
    return true;
}

bool ExpectState(engine::PlayRunner&, Cmd c, std::string& error) {
    int expected = 0;
    if (!engine::EnumInfoOf<GameLoop::STATE>().ValueOf(c.args[0], expected)) {
        error = "expect-state: unknown state '" + c.args[0] +
                "' (Loading, Running, ShowingUI, Pausing, Puzzle, Dialog or Cutscene)";
        return false;
    }
    if (static_cast<int>(GameLoop::Current()) == expected) return true;
    error = "expected the game state " + c.args[0] + ", it is " + GameLoop::NameOf(GameLoop::Current());
    return false;
}

const bool g_registered = (FoundationPlayCommands::Register(), true);
}  // namespace

void FoundationPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-gold", 1, 1, "expect-gold N", ExpectGold);
    engine::PlayRunner::RegisterCommand("expect-state", 1, 1, "expect-state STATE", ExpectState);
    engine::PlayRunner::RegisterCommand("set-gold", 1, 1, "set-gold N", SetGold);
}

}  // namespace game
