#include "engine/services/ConsentClient.h"

#include "engine/core/StaticReset.h"
#include "engine/services/ConsentClientStandIn.h"

namespace engine {

namespace {
std::shared_ptr<ConsentClient>& Slot() {
    static std::shared_ptr<ConsentClient> client;
    return client;
}
const bool g_registered = (StaticReset::Register([] { ConsentClient::Forget(); }), true);
}  // namespace

const char* NameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

ConsentClient& ConsentClient::Current() {
    (void)g_registered;
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<ConsentClientStandIn>(ConsentClientStandIn::Options::FromSettings());
    // Valid only while the slot keeps this client; fetch it again after Use or Forget rather than
    // storing the reference.
    return *slot;
}

void ConsentClient::Use(std::shared_ptr<ConsentClient> client) {
    Slot() = std::move(client);
}

void ConsentClient::Forget() {
    Slot().reset();
}

}  // namespace engine
