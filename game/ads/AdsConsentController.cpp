/*
 * Runs the ad-consent flows against the consent client and turns their outcome into the kind of ad
 * request to make. GatherConsent and ShowPrivacyOptions both begin with an update, may pass
 * through ShowForm, and end in FinishConsent or in a failure report. One controller stays
 * registered across scenes, and the static CreateAdRequest reads its granted flag. Of these
 * methods only FinishConsent changes that flag, so a flow that stops earlier on an error leaves it
 * as it was.
 */
#include "game/ads/AdsConsentController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "game/ads/AdsLinks.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdsConsentController);

namespace {
constexpr const char* kTag = "[Consent] ";

// Holds the one live controller. The Ref reads as null once the controller is gone, and the reset
// hook, registered on first use, empties it along with the other statics.
engine::Ref<AdsConsentController>& Registered() {
    static engine::Ref<AdsConsentController> reg;
    static const bool registered = (engine::StaticReset::Register([] { reg.reset(); }), true);
    (void)registered;
    return reg;
}

void Info(const std::string& line) {
    Log::Info(kTag + line);
}

// Callers may pass an empty completion when they do not need the result.
void Report(const AdsConsentController::Completion& onComplete, bool value) {
    if (onComplete) onComplete(value);
}

std::string MessageOf(const std::optional<engine::ConsentError>& error) {
    return error ? error->message : std::string();
}
}  // namespace

AdsConsentController* AdsConsentController::Instance() {
    return Registered().get();
}

void AdsConsentController::Awake() {
    engine::Ref<AdsConsentController>& reg = Registered();
    // A second controller, such as one from a scene loaded again, destroys its own object. It
    // returns at once so that it neither replaces the first nor repeats the set-up below.
    if (reg && reg.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    reg = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    AdsLinks::Install();
}

void AdsConsentController::OnDestroy() {
    // The test keeps a duplicate's destruction from clearing the first controller's registration.
    if (Registered().get() == this) Registered().reset();
}

bool AdsConsentController::CanRequestAds() const {
    return engine::ConsentClient::Current().CanRequestAds();
}

bool AdsConsentController::IsPrivacyFormAvailable() const {
    return engine::ConsentClient::Current().IsConsentFormAvailable();
}

engine::ConsentDebugSettings AdsConsentController::DebugSettings() const {
    engine::ConsentDebugSettings debug;
    debug.geography = debugGeography;
    debug.testDeviceHashedIds = testDeviceIds;
    return debug;
}

void AdsConsentController::GatherConsent(Completion onComplete) {
    engine::ConsentRequestParameters parameters;
    if (enableTestConsent) parameters.debugSettings = DebugSettings();
    // The answer may come after the controller is destroyed, so the callback holds a Ref and
    // checks it instead of using a captured this. In that case onComplete is not called at all,
    // and callers must not wait for it without end.
    engine::Ref<AdsConsentController> self = this;
    engine::ConsentClient::Current().Update(
        parameters, [self, onComplete](std::optional<engine::ConsentError> error) {
            AdsConsentController* me = self.get();
            if (!me) return;  // the controller is gone: nobody to report to
            if (error) {
                engine::Log::Error(std::string(kTag) + "Update error: " + error->message);
                Report(onComplete, false);
                return;
            }
            engine::ConsentClient& consent = engine::ConsentClient::Current();
            // Required without an available form also goes to FinishConsent, which reports false:
            // either the client refuses ad requests or GrantedBy rejects the status.
            if (consent.Status() == engine::ConsentStatus::Required && consent.IsConsentFormAvailable())
                me->ShowForm(onComplete, false);
            else
                me->FinishConsent(onComplete);
        });
}

void AdsConsentController::ShowPrivacyOptions(Completion onComplete) {
    Info("Starting ShowPrivacyOptions...");
    engine::ConsentRequestParameters parameters;
    parameters.debugSettings = DebugSettings();
    parameters.tagForUnderAgeOfConsent = false;
    engine::Ref<AdsConsentController> self = this;
    engine::ConsentClient::Current().Update(
        parameters, [self, onComplete](std::optional<engine::ConsentError> error) {
            AdsConsentController* me = self.get();
            if (!me) return;
            if (error) {
                Info("Update failed: " + error->message);
                Report(onComplete, false);
                return;
            }
            // Unlike at start-up, the status is not asked here, so a user who has already answered
            // can open the form again and change the choice.
            if (engine::ConsentClient::Current().IsConsentFormAvailable()) {
                Info("Attempting to load PrivacyOptions form...");
                me->ShowForm(onComplete, true);
            } else {
                Info("Privacy form not available (outside EEA or already obtained).");
                me->FinishConsent(onComplete);
            }
        });
}

// Loads the form and shows it. The start-up flow gives up on a load or show error; the privacy-options
// flow evaluates what the component says in every case.
void AdsConsentController::ShowForm(Completion onComplete, bool privacyOptions) {
    engine::Ref<AdsConsentController> self = this;
    engine::ConsentClient::Current().LoadForm(
        [self, onComplete, privacyOptions](std::shared_ptr<engine::ConsentForm> form,
                                           std::optional<engine::ConsentError> error) {
            AdsConsentController* me = self.get();
            if (!me) return;
            // A missing form counts as a failure even when no error came with it; MessageOf then
            // gives an empty text.
            if (error || !form) {
                if (privacyOptions) {
                    Info(error ? "Load PrivacyOptions form failed: " + error->message
                               : std::string("No valid PrivacyOptions form available."));
                    // Judges the client's current state instead of reporting false outright. If
                    // consent was obtained earlier, a form that fails to load still ends in true.
                    me->FinishConsent(onComplete);
                } else {
                    Info("Load form error: " + MessageOf(error));
                    Report(onComplete, false);
                }
                return;
            }
            form->Show([self, onComplete, privacyOptions](std::optional<engine::ConsentError> shown) {
                // The controller may be destroyed while the form is open, so the Ref is checked
                // again and the outer pointer is not reused.
                AdsConsentController* again = self.get();
                if (!again) return;
                if (privacyOptions) {
                    Info(shown ? "PrivacyOptions dismissed with error: " + shown->message
                               : std::string("PrivacyOptions form closed successfully."));
                    again->FinishConsent(onComplete);
                } else if (shown) {
                    Info("Show form error: " + shown->message);
                    Report(onComplete, false);
                } else {
                    again->FinishConsent(onComplete);
                }
            });
        });
}

// Required and Unknown both count as not granted.
bool AdsConsentController::GrantedBy(engine::ConsentStatus status) {
    return status == engine::ConsentStatus::NotRequired || status == engine::ConsentStatus::Obtained;
}

const char* AdsConsentController::LineOf(engine::ConsentStatus status) {
    switch (status) {
        case engine::ConsentStatus::NotRequired:
            return "Consent không bắt buộc, load ads bình thường.";
        case engine::ConsentStatus::Required:
            return "Consent REQUIRED nhưng chưa có, không request ads.";
        case engine::ConsentStatus::Obtained:
            return "User đã đồng ý (Personalized hoặc Non-Personalized).";
        case engine::ConsentStatus::Unknown:
            // Leaves the switch for the shared last line. With no default label, the compiler can
            // warn when a new status is not handled.
            break;
    }
    return "Trạng thái consent UNKNOWN.";
}

// Two tests in turn: the client must allow ad requests, and the status must count as granted. If
// requests are allowed but the status is Unknown, the flag becomes false and false is reported.
void AdsConsentController::FinishConsent(Completion onComplete) {
    engine::ConsentClient& consent = engine::ConsentClient::Current();
    if (!consent.CanRequestAds()) {
        isConsentGranted_ = false;
        Info("Không được phép load quảng cáo.");
        Report(onComplete, false);
        return;
    }
    const engine::ConsentStatus status = consent.Status();
    // Set before reporting, so a completion that calls CreateAdRequest straight away already gets
    // a request matching the new state.
    isConsentGranted_ = GrantedBy(status);
    Info(LineOf(status));
    Report(onComplete, isConsentGranted_);
}

engine::AdRequest AdsConsentController::CreateAdRequest() {
    engine::AdRequest request;
    const AdsConsentController* controller = Instance();
    // Personalized ads need a registered controller with consent granted. With no controller, or
    // before a flow has granted consent, the request falls back to non-personalized.
    if (controller && controller->IsConsentGranted()) {
        Log::Info("✅ Request quảng cáo PERSONALIZED.");
    } else {
        // This extra is what marks the request as non-personalized for the ad service; the
        // personalized branch sends no extras.
        request.extras["npa"] = "1";
        Log::Info("⚠️ Request quảng cáo NON-personalized.");
    }
    return request;
}

void AdsConsentController::ResetConsent() {
    engine::ConsentClient::Current().ResetStoredConsent();
    Info("Consent reset.");
}

void AdsConsentController::VisitFields(engine::FieldVisitor& v) {
    v("enableTestConsent", enableTestConsent);
    v("debugGeography", debugGeography);
    v("testDeviceIds", testDeviceIds);
}

}  // namespace game
