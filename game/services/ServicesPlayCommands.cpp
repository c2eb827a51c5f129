/*
 * Adds a command to the play runner through which a script overrides a setting. The handler checks
 * the key's prefix, reads the value, stores the override and then, for ad and consent keys, drops
 * the clients built from the old settings.
 */
#include "game/services/ServicesPlayCommands.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"
#include "engine/services/AdClient.h"
#include "engine/services/AdVideoClient.h"
#include "engine/services/ConsentClient.h"

namespace game {

namespace {
bool StartsWith(const std::string& key, const char* prefix) {
    // Searching backwards from position 0 can match only at the very start, so "my.ads.x" does not
    // count as "ads.".
    return key.rfind(prefix, 0) == 0;
}

bool ServicesSetting(engine::PlayRunner&, const engine::PlayCommand& c, std::string& error) {
    const std::string& key = c.args[0];
    const bool ads = StartsWith(key, "ads.") || StartsWith(key, "consent.");
    if (!ads && !StartsWith(key, "remoteConfig.") && !StartsWith(key, "analytics.") &&
        !StartsWith(key, "promotion.")) {
        error =
            "services-setting changes only ads.*, consent.*, remoteConfig.*, analytics.* and promotion.* "
            "settings, not '" +
            key + "'";
        return false;
    }
    nlohmann::json value = nlohmann::json::parse(c.args[1], nullptr, false);
    // Parsing runs without exceptions and marks bad text as discarded: true becomes a boolean and
    // 5 a number, while abc is stored as a string.
    if (value.is_discarded()) value = c.args[1];
    engine::Settings::Override(key, value);
    if (ads) {
        // The ad stand-ins read their settings when made: they are made again on their next use.
        engine::AdClient::Forget();
        engine::AdVideoClient::Forget();
        engine::ConsentClient::Forget();
    }
    return true;
}

// Initializing this constant performs the registration, as the comma expression calls Register
// before it yields true.
const bool g_registered = (ServicesPlayCommands::Register(), true);
}  // namespace

void ServicesPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("services-setting", 2, 2, "services-setting KEY VALUE",
                                        ServicesSetting);
}

}  // namespace game
