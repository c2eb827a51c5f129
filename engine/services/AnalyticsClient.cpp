#include "engine/services/AnalyticsClient.h"

#include "engine/core/StaticReset.h"
#include "engine/services/AnalyticsStandIn.h"

namespace engine {

namespace {
std::shared_ptr<AnalyticsClient>& Current() {
    static std::shared_ptr<AnalyticsClient> c;
    return c;
}
const bool g_registered = (StaticReset::Register([] { Analytics::Reset(); }), true);
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
    }
    // Reached only by a value outside the enum, such as an integer cast to it.
    return "UnavailableOther";
}

// Callers share ownership: a pointer taken earlier still reaches the old client after Install or
// Reset.
std::shared_ptr<AnalyticsClient> Analytics::DefaultInstance() {
    (void)g_registered;
    if (!Current()) Current() = std::make_shared<AnalyticsStandIn>();
    return Current();
}

void Analytics::Install(std::shared_ptr<AnalyticsClient> client) {
    Current() = std::move(client);
}

void Analytics::Reset() {
    Current().reset();
}

}  // namespace engine
