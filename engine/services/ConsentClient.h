#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/EnumInfo.h"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

const char* NameOf(ConsentStatus status);

struct ConsentError {
    std::string message;
};

struct ConsentDebugSettings {
    ConsentDebugGeography geography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    std::optional<bool> tagForUnderAgeOfConsent;
    std::optional<ConsentDebugSettings> debugSettings;
};

// A loaded consent form; showing it ends when the user has answered (or with an error).
class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(std::optional<ConsentError>)> onDismissed) = 0;
};

// The user-consent component of the primary ad client. It keeps the user's choice on the device between
// runs. Answers run on the main thread, never within the call that asked.
class ConsentClient {
  public:
    using Done = std::function<void(std::optional<ConsentError>)>;
    using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

    virtual ~ConsentClient() = default;

    virtual void Update(const ConsentRequestParameters& parameters, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadForm(FormLoaded done) = 0;
    // Forgets the stored choice.
    virtual void ResetStoredConsent() = 0;

    // The one in use: a test's, else the stand-in built from the "consent" settings.
    static ConsentClient& Current();
    static void Use(std::shared_ptr<ConsentClient> client);
    static void Forget();
};

}  // namespace engine

ENGINE_ENUM(engine::ConsentDebugGeography, {"Disabled", 0}, {"EEA", 1}, {"NotEEA", 2})
