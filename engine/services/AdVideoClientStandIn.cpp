/*
 * Imitates a video ad network with timers and an overlay. Initialize must have completed by the
 * time a load answers, and a successful load puts its placement in a set that Show draws from. The
 * held overlay marks a show in progress until its button calls Closed. Listeners are called from
 * AdSchedule callbacks, so callers don't get their answer inside the call that asked.
 */
#include "engine/services/AdVideoClientStandIn.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/services/AdSchedule.h"

namespace engine {

AdVideoClientStandIn::AdVideoClientStandIn(AdStandInOptions options) : options_(std::move(options)) {}

void AdVideoClientStandIn::Initialize(const std::string& gameId, bool, AdVideoInitListener listener) {
    initializing_ = true;
    // The delayed callback holds the client weakly: a client dropped during the wait is not kept
    // alive, and its listener then hears nothing.
    std::weak_ptr<AdVideoClientStandIn> weak = weak_from_this();
    // An empty game id takes precedence over the configured error.
    std::string error = gameId.empty() ? "The game id is empty." : options_.initError;
    AdSchedule::After(options_.initLatency, [weak, listener, error] {
        auto self = weak.lock();
        if (!self) return;
        self->initializing_ = false;
        if (!error.empty()) {
            if (listener.OnInitializationFailed)
                listener.OnInitializationFailed(AdVideoInitError::INVALID_ARGUMENT, error);
            return;
        }
        self->initialized_ = true;
        if (listener.OnInitializationComplete) listener.OnInitializationComplete();
    });
}

void AdVideoClientStandIn::Load(const std::string& placement, AdVideoLoadListener listener) {
    std::weak_ptr<AdVideoClientStandIn> weak = weak_from_this();
    // The credit is drawn when the load is asked for, so the order of calls decides which loads
    // are filled. A load that later fails for another reason has still used its turn.
    const bool filled = fill_.Next(options_.fill);
    AdSchedule::After(options_.latency, [weak, placement, listener, filled] {
        auto self = weak.lock();
        if (!self) return;
        auto fail = [&](AdVideoLoadError kind, const std::string& message) {
            if (listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(placement, kind, message);
        };
        // Start-up is checked when the answer is due, not when the load was asked for. With the
        // default delays, a load made right after Initialize answers at 0.5 s, after start-up
        // finished at 0.1 s, and can succeed.
        if (!self->initialized_)
            fail(AdVideoLoadError::INITIALIZE_FAILED, "The client has not started.");
        else if (placement.empty())
            fail(AdVideoLoadError::INVALID_ARGUMENT, "The placement id is empty.");
        else if (!self->options_.loadError.empty())
            fail(LoadErrorNamed(self->options_.loadError, AdVideoLoadError::UNKNOWN),
                 self->options_.loadError);
        else if (!filled)
            fail(AdVideoLoadError::NO_FILL, "No fill.");
        else {
            // A set keeps one entry per placement, so loading the same one twice still allows a
            // single show.
            self->loaded_.insert(placement);
            if (listener.OnAdLoaded) listener.OnAdLoaded(placement);
        }
    });
}

void AdVideoClientStandIn::Show(const std::string& placement, AdVideoShowListener listener) {
    // The first failing check decides the error; a refused show leaves the loaded placement in the
    // set, ready for another try.
    std::optional<AdVideoShowError> error;
    std::string message;
    if (!initialized_) {
        error = AdVideoShowError::NOT_INITIALIZED;
        message = "The client has not started.";
    } else if (overlay_) {
        error = AdVideoShowError::ALREADY_SHOWING;
        message = "Another video is showing.";
    } else if (!options_.showError.empty()) {
        error = ShowErrorNamed(options_.showError, AdVideoShowError::UNKNOWN);
        message = options_.showError;
    } else if (!loaded_.count(placement)) {
        error = AdVideoShowError::NOT_READY;
        message = "The placement is not loaded.";
    }
    if (error) {
        // Even an error known at once goes through the schedule, so that the listener never runs
        // inside Show.
        AdSchedule::After(0, [placement, listener, kind = *error, message] {
            if (listener.OnAdShowFailure) listener.OnAdShowFailure(placement, kind, message);
        });
        return;
    }
    loaded_.erase(placement);  // a loaded video shows once
    std::weak_ptr<AdVideoClientStandIn> weak = weak_from_this();
    AdOverlay::Layout layout;
    layout.name = kOverlayName;
    layout.title = "Video ad";
    layout.line = "The video ends in";
    layout.elapsedLine = "Video complete. Close the ad.";
    layout.seconds = options_.showSeconds;
    layout.choices.push_back({"Close", "Close", [weak, placement, listener] {
                                  if (auto self = weak.lock()) {
                                      AdOverlay* o = self->overlay_.get();
                                      // The elapsed state must be read before Closed releases the
                                      // overlay. Closing after 1 of 3 seconds gives SKIPPED; with
                                      // no overlay held, the show counts as completed.
                                      self->Closed(placement, listener, !o || o->elapsed());
                                  }
                              }});
    overlay_ = AdOverlay::Open(std::move(layout));
    Log::Info("Video ad stand-in: showing placement " + placement);
    AdSchedule::After(0, [placement, listener] {
        if (listener.OnAdShowStart) listener.OnAdShowStart(placement);
    });
}

void AdVideoClientStandIn::Closed(const std::string& placement, const AdVideoShowListener& listener,
                                  bool completed) {
    // Released before the notice is scheduled, so a listener that starts the next video from
    // OnAdShowComplete isn't refused with ALREADY_SHOWING.
    overlay_.reset();
    const AdVideoShowState state = completed ? AdVideoShowState::COMPLETED : AdVideoShowState::SKIPPED;
    AdSchedule::After(0, [placement, listener, state] {
        if (listener.OnAdShowComplete) listener.OnAdShowComplete(placement, state);
    });
}

}  // namespace engine
