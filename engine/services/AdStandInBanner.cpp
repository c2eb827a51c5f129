/*
 * Simulates banner loads: LoadAd() settles the outcome at once and reports it after the latency,
 * unless the banner is gone or destroyed by then.
 */
#include "engine/services/AdStandInBanner.h"

#include <optional>

#include "engine/services/AdSchedule.h"

namespace engine {

AdStandInBanner::AdStandInBanner(std::string unitId, AdStandInOptions options, std::shared_ptr<AdFill> fill)
    : unitId_(std::move(unitId)), options_(std::move(options)), fill_(std::move(fill)) {}

void AdStandInBanner::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    std::optional<AdError> error;
    // A configured error wins and leaves the shared fill sequence where it was.
    if (!options_.loadError.empty())
        error = AdError{0, options_.loadError};
    else if (!fill_->Next(options_.fill))
        error = AdError{3, "No fill."};
    // Held weakly, so a pending answer doesn't keep a released banner alive.
    std::weak_ptr<AdStandInBanner> weak = weak_from_this();
    AdSchedule::After(options_.latency, [weak, error] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (error) {
            if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(*error);
        } else if (self->OnBannerAdLoaded) {
            self->OnBannerAdLoaded();
        }
    });
}

// Final: later loads return without an answer, and pending ones stay silent.
void AdStandInBanner::Destroy() {
    destroyed_ = true;
}

}  // namespace engine
