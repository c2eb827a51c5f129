#include "game/services/ServicesPlayCommands.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"

namespace game {

namespace {
bool ServicesSetting(engine::PlayRunner&, const engine::PlayCommand& c, std::string& error) {
    const std::string& key = c.args[0];
    if (key.rfind("remoteConfig.", 0) != 0 && key.rfind("analytics.", 0) != 0 &&
        key.rfind("promotion.", 0) != 0) {
        error = "services-setting changes only remoteConfig.*, analytics.* and promotion.* settings, not '" +
                key + "'";
        return false;
    }
    nlohmann::json value = nlohmann::json::parse(c.args[1], nullptr, false);
    if (value.is_discarded()) value = c.args[1];
    engine::Settings::Override(key, value);
    return true;
}

const bool g_registered = (ServicesPlayCommands::Register(), true);
}  // namespace

void ServicesPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("services-setting", 2, 2, "services-setting KEY VALUE",
                                        ServicesSetting);
}

}  // namespace game
