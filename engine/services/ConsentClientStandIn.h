#pragma once
#include <memory>
#include <string>

#include "engine/services/ConsentClient.h"

namespace engine {

// The consent component of this build. Its region decides whether consent is required; the form is the
// full-screen overlay with an allow and a refuse button, and the answer is kept in a small file in the data
// folder until ResetStoredConsent. Debug settings count only when they list this device's id.
class ConsentClientStandIn : public ConsentClient, public std::enable_shared_from_this<ConsentClientStandIn> {
  public:
    // The "consent" settings: "region" ("eea" or "other"), "formAvailable", "latency" (seconds),
    // "updateError" / "formError" (a message makes that step fail), "file" (the choice's file name in the
    // data folder), "deviceId" (this device's id as test-device lists name it).
    struct Options {
        bool eea = true;
        bool formAvailable = true;
        double latency = 0.2;
        std::string updateError;
        std::string formError;
        std::string file = "consent.json";
        std::string deviceId = "standin-device";
        static Options FromSettings();
    };
    enum class Choice { None, Personalised, NonPersonalised };

    static constexpr const char* kFormName = "ConsentForm";

    explicit ConsentClientStandIn(Options options);

    void Update(const ConsentRequestParameters& parameters, Done done) override;
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;
    bool IsConsentFormAvailable() const override;
    void LoadForm(FormLoaded done) override;
    void ResetStoredConsent() override;

    Choice choice() const;
    // The form's answer (also what its buttons call).
    void Answer(Choice choice);

  private:
    std::string Path() const;
    void Store(Choice choice);

    Options options_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool updated_ = false;
    bool eea_ = true;  // the region of the last update
    mutable bool read_ = false;
    mutable Choice choice_ = Choice::None;
};

}  // namespace engine
