/*
 * Simulates an ad network from options: each load's outcome is settled within the call, and only
 * its delivery waits for the configured latency.
 */
#include "engine/services/AdClientStandIn.h"

#include "engine/services/AdSchedule.h"
#include "engine/services/AdStandInAd.h"
#include "engine/services/AdStandInBanner.h"

namespace engine {

AdClientStandIn::AdClientStandIn(AdStandInOptions options) : options_(std::move(options)) {}

void AdClientStandIn::SetRequestConfiguration(std::vector<std::string> testDeviceIds) {
    testDeviceIds_ = std::move(testDeviceIds);
}

void AdClientStandIn::Initialize(std::function<void()> onInitialized) {
    if (!onInitialized) return;
    AdSchedule::After(options_.initLatency, std::move(onInitialized));
}

void AdClientStandIn::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadDone done) {
    if (!done) return;
    std::shared_ptr<AdFullScreenAd> ad;
    std::optional<AdError> error;
    // The order matters: an empty unit id or a configured load error answers before fill_->Next(),
    // so neither uses up a step of the fill sequence. The serial number likewise grows only when
    // an ad is made.
    if (unitId.empty())
        error = AdError{1, "Invalid request: the ad unit id is empty."};
    else if (!options_.loadError.empty())
        error = AdError{0, options_.loadError};
    else if (!fill_->Next(options_.fill))
        error = AdError{3, "No fill."};
    else
        ad = std::make_shared<AdStandInAd>(format, unitId, options_, ++serial_);
    AdSchedule::After(options_.latency, [done = std::move(done), ad, error] { done(ad, error); });
}

// Banners get the same fill_ object as the full-screen loads, so both advance one sequence.
std::shared_ptr<AdBannerView> AdClientStandIn::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    return std::make_shared<AdStandInBanner>(unitId, options_, fill_);
}

}  // namespace engine
