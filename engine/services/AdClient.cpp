/*
 * Keeps one shared ad client, built on the first Current() and again on the first one after
 * Forget().
 */
#include "engine/services/AdClient.h"

#include "engine/core/StaticReset.h"
#include "engine/services/AdClientStandIn.h"

namespace engine {

namespace {
std::shared_ptr<AdClient>& Slot() {
    static std::shared_ptr<AdClient> client;
    return client;
}
const bool g_registered = (StaticReset::Register([] { AdClient::Forget(); }), true);
}  // namespace

// The reference lasts only as long as the client does, so don't keep it across Use() or Forget().
AdClient& AdClient::Current() {
    (void)g_registered;
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<AdClientStandIn>(AdStandInOptions::FromSettings("ads.primary"));
    return *slot;
}

void AdClient::Use(std::shared_ptr<AdClient> client) {
    Slot() = std::move(client);
}

void AdClient::Forget() {
    Slot().reset();
}

}  // namespace engine
