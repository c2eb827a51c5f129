/*
 * Plays one ad through the overlay and reports its course through deferred notices. Show() uses
 * the ad up, opens the overlay and queues the opened notices; the countdown's end pays the reward,
 * and the close button leads to Closed(). Callbacks hold the ad weakly, so its owner must keep the
 * shared pointer while the ad is on screen.
 */
#include "engine/services/AdStandInAd.h"

#include "engine/core/Log.h"
#include "engine/services/AdSchedule.h"

namespace engine {

AdStandInAd::AdStandInAd(AdFormat format, std::string unitId, AdStandInOptions options, int serial)
    : format_(format), unitId_(std::move(unitId)), options_(std::move(options)), serial_(serial) {}

std::string AdStandInAd::ResponseInfo() const {
    return "stand-in ad #" + std::to_string(serial_) + " for unit " + unitId_;
}

// Runs `fn(ad)` on the main thread later, unless the ad was destroyed meanwhile.
template <class F>
void AdStandInAd::Notice(F fn) {
    // An ad not owned by a shared_ptr yields an empty weak pointer, and its notices are dropped.
    // destroyed_ is read on delivery, so Destroy() also silences notices already queued.
    std::weak_ptr<AdStandInAd> weak = weak_from_this();
    AdSchedule::After(0, [weak, fn] {
        if (auto self = weak.lock(); self && !self->destroyed_) fn(*self);
    });
}

void AdStandInAd::Show(std::function<void()> onUserEarnedReward) {
    if (destroyed_) return;
    // A second show takes precedence over the configured error. A configured failure leaves used_
    // false, so CanShowAd() stays true.
    if (used_ || !options_.showError.empty()) {
        AdError error{used_ ? 1 : 2, used_ ? "The ad has already been shown." : options_.showError};
        Notice([error](AdStandInAd& ad) {
            if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed(error);
        });
        return;
    }
    used_ = true;
    reward_ = format_ == AdFormat::Rewarded ? std::move(onUserEarnedReward) : nullptr;
    const bool rewarded = format_ == AdFormat::Rewarded;
    std::weak_ptr<AdStandInAd> weak = weak_from_this();
    AdOverlay::Layout layout;
    layout.name = kOverlayName;
    layout.title = rewarded ? "Rewarded video" : "Advertisement";
    layout.line = rewarded ? "Watch to the end for your reward:" : "The ad ends in";
    layout.elapsedLine = rewarded ? "Reward earned. Close the ad." : "Close the ad.";
    layout.seconds = options_.showSeconds;
    // reward_ doubles as the unpaid mark: it is emptied before the notice is queued, so the reward
    // is paid at most once. The notice carries its own copy, so closing the ad right after earning
    // doesn't cancel it, while Destroy() does.
    auto payReward = [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || !self->reward_) return;
        std::function<void()> reward = std::move(self->reward_);
        self->reward_ = nullptr;
        self->Notice([reward](AdStandInAd&) { reward(); });
    };
    layout.onElapsed = payReward;
    layout.choices.push_back({"Close", "Close", [weak] {
                                  if (auto self = weak.lock()) self->Closed();
                              }});
    overlay_ = AdOverlay::Open(std::move(layout));
    Log::Info("Ad stand-in: showing " + ResponseInfo());
    // Queued ahead of the immediate payment below, so a zero-length ad queues its opened notice
    // before its reward.
    Notice([](AdStandInAd& ad) {
        if (ad.OnAdFullScreenContentOpened) ad.OnAdFullScreenContentOpened();
        if (ad.OnAdImpressionRecorded) ad.OnAdImpressionRecorded();
        if (ad.OnAdPaid) ad.OnAdPaid(1000, "USD");
    });
    // An ad that runs no time has run its time at once; the overlay counts nothing down to say so.
    if (options_.showSeconds <= 0) payReward();
}

void AdStandInAd::Closed() {
    overlay_.reset();   // the overlay closes itself after the click
    reward_ = nullptr;  // a reward not yet earned is lost with the close
    Notice([](AdStandInAd& ad) {
        if (ad.OnAdFullScreenContentClosed) ad.OnAdFullScreenContentClosed();
    });
}

// Closes the overlay directly instead of through its choice, so no closed notice follows.
void AdStandInAd::Destroy() {
    destroyed_ = true;
    reward_ = nullptr;
    if (AdOverlay* o = overlay_.get()) o->Close();
    overlay_.reset();
}

}  // namespace engine
