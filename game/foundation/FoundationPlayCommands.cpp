#include "game/foundation/FoundationPlayCommands.h"

#include <string>

#include "engine/play/PlayRunner.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool ExpectGold(engine::PlayRunner&, Cmd c, std::string& error) {
    int expected = 0;
    if (!engine::PlayRunner::ParseInt(c.args[0], expected)) {
        error = "expect-gold needs a whole number, not '" + c.args[0] + "'";
        return false;
    }
    TheDataManager* manager = TheDataManager::GetInstance();
    if (!manager) {
        error = "expect-gold: there is no data manager";
        return false;
    }
    const int gold = manager->iPLAYER_COIN();
    if (gold == expected) return true;
    error = "expected " + std::to_string(expected) + " gold, the player has " + std::to_string(gold);
    return false;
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
}

}  // namespace game
