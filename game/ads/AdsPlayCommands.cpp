/*
 * Adds two checks on the ad state to the play runner. Each handler parses the wanted boolean,
 * reads the live state once without waiting, and returns true on a match or false with the reason
 * in `error`.
 */
#include "game/ads/AdsPlayCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/play/PlayRunner.h"
#include "engine/services/AdOverlay.h"
#include "game/ads/TheAdsManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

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
    // Both directions can fail: wanting false while a video is ready is an error too, hence the
    // two messages.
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
    const engine::AdOverlay* shownOverlay = overlay ? overlay->GetComponent<engine::AdOverlay>() : nullptr;
    // An overlay that is closing counts as gone, so a check for false passes as soon as closing
    // starts, even if the object still exists.
    const bool shown = shownOverlay && overlay->activeInHierarchy() && !shownOverlay->closing();
    if (shown == want) return true;
    error = "expected the overlay " + c.args[0] + (want ? " to show, it does not" : " not to show, it does");
    return false;
}

// Registers the commands during static initialisation; the comma expression supplies the true that
// a void call cannot.
const bool g_registered = (AdsPlayCommands::Register(), true);
}  // namespace

// The handlers index c.args without checking its size, so the counts passed here, 2 and 1, must
// match what each one reads.
void AdsPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-ad-overlay", 2, 2, "expect-ad-overlay NAME true|false",
                                        ExpectAdOverlay);
    engine::PlayRunner::RegisterCommand("expect-rewarded-ready", 1, 1, "expect-rewarded-ready true|false",
                                        ExpectRewardedReady);
}

}  // namespace game
