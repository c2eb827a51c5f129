/*
 * Keeps the game's one client in a shared slot that is filled on first request, replaced by
 * Install and emptied by Reset.
 */
#include "engine/services/RemoteConfigClient.h"

#include "engine/core/StaticReset.h"
#include "engine/services/RemoteConfigStandIn.h"

namespace engine {

namespace {
std::shared_ptr<RemoteConfigClient>& Current() {
    static std::shared_ptr<RemoteConfigClient> c;
    return c;
}
// The comma expression yields the bool, so registration happens during static initialisation.
const bool g_registered = (StaticReset::Register([] { RemoteConfig::Reset(); }), true);
}  // namespace

std::shared_ptr<RemoteConfigClient> RemoteConfig::DefaultInstance() {
    (void)g_registered;
    if (!Current()) Current() = std::make_shared<RemoteConfigStandIn>();
    return Current();
}

void RemoteConfig::Install(std::shared_ptr<RemoteConfigClient> client) {
    Current() = std::move(client);
}

void RemoteConfig::Reset() {
    Current().reset();
}

}  // namespace engine
