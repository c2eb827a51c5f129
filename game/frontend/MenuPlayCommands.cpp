/*
 * Adds two commands to the engine's play-script runner, each a function that returns true on
 * success or fills the error text and returns false. Arguments are parsed before any game object
 * is touched, so a malformed command changes nothing.
 */
#include "game/frontend/MenuPlayCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/play/PlayRunner.h"
#include "engine/ui/Button.h"
#include "game/foundation/TheDataManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool SetPlayCount(engine::PlayRunner&, Cmd c, std::string& error) {
    int plays = 0;
    // "3" is accepted, while "-1" and "abc" both fail here with the argument quoted in the
    // message.
    if (!engine::PlayRunner::ParseInt(c.args[0], plays) || plays < 0) {
        error = "set-play-count needs a whole number of at least 0, not '" + c.args[0] + "'";
        return false;
    }
    TheDataManager* data = TheDataManager::GetInstance();
    if (!data || !data->GAME_DATA()) {
        error = "set-play-count: there is no data manager";
        return false;
    }
    data->GAME_DATA()->iPlayingCountTime(plays);
    return true;
}

bool ExpectInteractable(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-interactable needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    engine::GameObject* object = engine::PlayRunner::FindObject(c.args[0], error);
    // FindObject is given the error text to fill, so no message is added here.
    if (!object) return false;
    engine::Button* button = object->GetComponent<engine::Button>();
    if (!button) {
        error = "'" + c.args[0] + "' has no button";
        return false;
    }
    // A mismatch fails in both directions: true against a button that refuses clicks, and false
    // against one that takes them.
    if (button->IsInteractable() == want) return true;
    error = "expected the button '" + c.args[0] +
            (want ? "' to take clicks, it does not" : "' to refuse clicks, it takes them");
    return false;
}

// The comma expression calls Register and yields true, so initialising this constant is what
// performs the registration.
const bool g_registered = (MenuPlayCommands::Register(), true);
}  // namespace

void MenuPlayCommands::Register() {
    (void)g_registered;
    // The handlers index args without testing its size; they rely on the counts given here, 1 and
    // 2.
    engine::PlayRunner::RegisterCommand("set-play-count", 1, 1, "set-play-count N", SetPlayCount);
    engine::PlayRunner::RegisterCommand("expect-interactable", 2, 2, "expect-interactable PATH true|false",
                                        ExpectInteractable);
}

}  // namespace game
