/*
 * Records consent calls and leaves their answers to the test. Updates and form loads queue up
 * their callbacks, and the Answer methods call the newest one. Reported values are plain fields
 * that answering doesn't change, so a test sets the status itself before it answers.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/services/ConsentClient.h"

namespace engine {

// A form whose showing the test ends by hand.
class ConsentFormFake : public ConsentForm {
  public:
    int shows = 0;
    std::function<void(std::optional<ConsentError>)> dismissed;
    void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override {
        ++shows;
        // Only the latest callback is kept; a second Show replaces the first one's.
        dismissed = std::move(onDismissed);
    }
};

// The scriptable consent component: the test sets what it reports and answers its calls.
class ConsentClientFake : public ConsentClient {
  public:
    ConsentStatus status = ConsentStatus::Unknown;
    bool canRequestAds = false;
    bool formAvailable = false;
    int resets = 0;
    std::vector<ConsentRequestParameters> updates;
    // Runs parallel to updates: the same index holds the callback of that request.
    std::vector<Done> updateAnswers;
    std::vector<FormLoaded> formLoads;

    void Update(const ConsentRequestParameters& parameters, Done done) override {
        updates.push_back(parameters);
        updateAnswers.push_back(std::move(done));
    }
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override { return canRequestAds; }
    bool IsConsentFormAvailable() const override { return formAvailable; }
    void LoadForm(FormLoaded done) override { formLoads.push_back(std::move(done)); }
    // Only counted; status and the other fields stay as the test set them.
    void ResetStoredConsent() override { ++resets; }

    // Answers the last update / form load.
    void AnswerUpdate(std::optional<ConsentError> error = std::nullopt) {
        // The callback isn't removed, so a second call answers the same update again. With no
        // update yet, or an empty callback, nothing happens.
        if (!updateAnswers.empty() && updateAnswers.back()) updateAnswers.back()(error);
    }
    void AnswerForm(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error = std::nullopt) {
        if (!formLoads.empty() && formLoads.back()) formLoads.back()(std::move(form), error);
    }
};

}  // namespace engine
