/*
 * Gives play scripts a command that overrides the reachability setting, registered while the
 * library's static objects are initialised.
 */
#include "game/ui/InternetPlayCommands.h"

#include <string>

#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"

namespace game {

namespace {
bool SetReachability(engine::PlayRunner&, const engine::PlayCommand& c, std::string& error) {
    const std::string& mode = c.args[0];
    // The match is exact, so "On" is refused with an error text and the setting stays unchanged.
    if (mode != "on" && mode != "off" && mode != "auto") {
        error = "set-reachability needs on, off or auto, not '" + mode + "'";
        return false;
    }
    engine::Settings::Override("reachability", mode);
    return true;
}

// The comma expression calls Register for its effect and yields true just to initialise the
// constant.
const bool g_registered = (InternetPlayCommands::Register(), true);
}  // namespace

void InternetPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("set-reachability", 1, 1, "set-reachability on|off|auto",
                                        SetReachability);
}

}  // namespace game
