#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/services/AdRequest.h"
#include "engine/services/ConsentClient.h"

namespace game {

// Asks the consent component whether the user must be asked about ads, shows its form when so, and keeps
// whether the outcome allows personalised ads. It also runs the privacy-options form on request, resets the
// stored consent and builds the primary network's ad requests.
class AdsConsentController : public engine::Component {
  public:
    ENGINE_TYPE_NAME(AdsConsentController)

    using Completion = std::function<void(bool)>;

    bool enableTestConsent = true;
    engine::ConsentDebugGeography debugGeography = engine::ConsentDebugGeography::EEA;
    std::vector<std::string> testDeviceIds;

    static AdsConsentController* Instance();

    bool IsConsentGranted() const { return isConsentGranted_; }
    bool CanRequestAds() const;
    bool IsPrivacyFormAvailable() const;

    // The start-up flow; `onComplete` may be empty.
    void GatherConsent(Completion onComplete);
    // The privacy-options flow, on the user's request.
    void ShowPrivacyOptions(Completion onComplete);
    // The evaluation both flows end in.
    void FinishConsent(Completion onComplete);
    // "npa" = "1" unless consent is granted.
    static engine::AdRequest CreateAdRequest();
    void ResetConsent();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The log lines of FinishConsent by status; the granted flag each status gives.
    static bool GrantedBy(engine::ConsentStatus status);
    static const char* LineOf(engine::ConsentStatus status);

  private:
    engine::ConsentDebugSettings DebugSettings() const;
    void ShowForm(Completion onComplete, bool privacyOptions);

    bool isConsentGranted_ = false;
};

}  // namespace game
