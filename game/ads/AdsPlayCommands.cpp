#include "game/ads/AdsPlayCommands.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"
#include "engine/services/AdClient.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdVideoClient.h"
#include "engine/services/ConsentClient.h"
#include "game/ads/TheAdsManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool AdsSetting(engine::PlayRunner&, Cmd c, std::string& error) {
    const std::string& key = c.args[0];
    if (key.rfind("ads.", 0) != 0 && key.rfind("consent.", 0) != 0) {
        error = "ads-setting changes only ads.* and consent.* settings, not '" + key + "'";
        return false;
    }
    nlohmann::json value = nlohmann::json::parse(c.args[1], nullptr, false);
    if (value.is_discarded()) value = c.args[1];
    engine::Settings::Override(key, value);
    engine::AdClient::Forget();
    engine::AdVideoClient::Forget();
    engine::ConsentClient::Forget();
    return true;
}

bool ExpectRewardedReady(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[0], want)) {
        error = "expect-rewarded-ready needs true or false, not '" + c.args[0] + "'";
        return false;
    }
    const TheAdsManager* ads = TheAdsManager::Instance();
    if (!ads) {
        error = "expect-rewarded-ready: there is no ad manager";
        return false;
    }
    if (ads->isReadyRewardedVideoAd() == want) return true;
    error = want ? "no rewarded video is ready" : "a rewarded video is ready";
    return false;
}

// The stand-ins' overlays are made and destroyed at run time, so a missing one is an answer, not an error.
bool ExpectAdOverlay(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-ad-overlay needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    engine::GameObject* overlay = engine::SceneManager::Find(c.args[0]);
    const bool shown =
        overlay && overlay->activeInHierarchy() && !overlay->GetComponent<engine::AdOverlay>()->closing();
    if (shown == want) return true;
    error = "expected the overlay " + c.args[0] + (want ? " to show, it does not" : " not to show, it does");
    return false;
}

const bool g_registered = (AdsPlayCommands::Register(), true);
}  // namespace

void AdsPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("ads-setting", 2, 2, "ads-setting KEY VALUE", AdsSetting);
    engine::PlayRunner::RegisterCommand("expect-ad-overlay", 2, 2, "expect-ad-overlay NAME true|false",
                                        ExpectAdOverlay);
    engine::PlayRunner::RegisterCommand("expect-rewarded-ready", 1, 1, "expect-rewarded-ready true|false",
                                        ExpectRewardedReady);
}

}  // namespace game
