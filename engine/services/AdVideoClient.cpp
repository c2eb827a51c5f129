/*
 * Holds the one shared video ad client and converts the client's enums to and from their names.
 * The client is built from the settings on first use and stays until it is replaced or forgotten.
 * Forgetting is also registered with StaticReset, after which the next request builds a new
 * client.
 */
#include "engine/services/AdVideoClient.h"

#include "engine/core/StaticReset.h"
#include "engine/services/AdVideoClientStandIn.h"

namespace engine {

namespace {
std::shared_ptr<AdVideoClient>& Slot() {
    static std::shared_ptr<AdVideoClient> client;
    return client;
}
const bool g_registered = (StaticReset::Register([] { AdVideoClient::Forget(); }), true);

// Same order as the enum: NameOf indexes by the enum's value, and LoadErrorNamed casts the index
// back. A new enumerator needs its name here and a higher loop bound there.
constexpr const char* kLoadNames[] = {"INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT",
                                      "NO_FILL",           "TIMEOUT",        "UNKNOWN"};
constexpr const char* kShowNames[] = {"NOT_INITIALIZED",  "NOT_READY",     "VIDEO_PLAYER_ERROR",
                                      "INVALID_ARGUMENT", "NO_CONNECTION", "ALREADY_SHOWING",
                                      "INTERNAL_ERROR",   "UNKNOWN"};
}  // namespace

const char* NameOf(AdVideoInitError e) {
    constexpr const char* names[] = {"INTERNAL_ERROR", "INVALID_ARGUMENT", "AD_BLOCKER_DETECTED", "UNKNOWN"};
    return names[static_cast<int>(e)];
}
const char* NameOf(AdVideoLoadError e) {
    return kLoadNames[static_cast<int>(e)];
}
const char* NameOf(AdVideoShowError e) {
    return kShowNames[static_cast<int>(e)];
}
const char* NameOf(AdVideoShowState s) {
    constexpr const char* names[] = {"SKIPPED", "COMPLETED", "UNKNOWN"};
    return names[static_cast<int>(s)];
}

// The match is exact and case-sensitive: "NO_FILL" is found at index 3 and becomes the enumerator
// of value 3, while "no_fill" gives the fallback.
AdVideoLoadError LoadErrorNamed(const std::string& name, AdVideoLoadError fallback) {
    for (int i = 0; i < 6; ++i)
        if (name == kLoadNames[i]) return static_cast<AdVideoLoadError>(i);
    return fallback;
}

AdVideoShowError ShowErrorNamed(const std::string& name, AdVideoShowError fallback) {
    for (int i = 0; i < 8; ++i)
        if (name == kShowNames[i]) return static_cast<AdVideoShowError>(i);
    return fallback;
}

AdVideoClient& AdVideoClient::Current() {
    (void)g_registered;
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<AdVideoClientStandIn>(AdStandInOptions::FromSettings("ads.secondary"));
    // The reference holds only while the slot owns the client, so don't keep it across Use or
    // Forget.
    return *slot;
}

void AdVideoClient::Use(std::shared_ptr<AdVideoClient> client) {
    Slot() = std::move(client);
}

void AdVideoClient::Forget() {
    Slot().reset();
}

}  // namespace engine
