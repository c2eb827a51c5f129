/*
 * Plays the consent service on the device: Update works out whether consent is needed, a form asks
 * the user, and the answer is saved as a small JSON file. The status comes from the region and the
 * stored choice, and it decides whether ads may be requested. A form is on offer only after a
 * successful Update. Update and form answers arrive through AdSchedule, while the choice itself is
 * stored at once when a button is pressed.
 */
#include "engine/services/ConsentClientStandIn.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/Settings.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdSchedule.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
// These words are both written to the file and compared on reading; changing one makes choices
// already stored under it unreadable, and the user is asked again.
constexpr const char* kPersonalised = "personalised";
constexpr const char* kNonPersonalised = "non_personalised";

// The stand-in's form: the overlay with the two answers.
class StandInForm : public ConsentForm {
  public:
    explicit StandInForm(std::weak_ptr<ConsentClientStandIn> client) : client_(std::move(client)) {}

    void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override {
        // Copied to a local so that the buttons don't depend on this form object, which may be
        // released while the overlay is open.
        std::weak_ptr<ConsentClientStandIn> client = client_;
        auto answer = [client, onDismissed](ConsentClientStandIn::Choice choice) {
            // The choice is stored before the dismissal is reported, so a callback that asks for
            // the status already sees Obtained.
            if (auto c = client.lock()) c->Answer(choice);
            AdSchedule::After(0, [onDismissed] {
                if (onDismissed) onDismissed(std::nullopt);
            });
        };
        AdOverlay::Layout layout;
        layout.name = ConsentClientStandIn::kFormName;
        layout.title = "Your privacy";
        layout.line = "This game shows ads. May our ad partners use your data to choose the ads you see?";
        layout.choices.push_back(
            {"Consent", "Allow", [answer] { answer(ConsentClientStandIn::Choice::Personalised); }});
        layout.choices.push_back({"DoNotConsent", "Do not allow",
                                  [answer] { answer(ConsentClientStandIn::Choice::NonPersonalised); }});
        AdOverlay::Open(std::move(layout));
    }

  private:
    std::weak_ptr<ConsentClientStandIn> client_;
};
}  // namespace

ConsentClientStandIn::Options ConsentClientStandIn::Options::FromSettings() {
    Options o;
    // Any value except exactly "other" counts as inside the region, so a misspelt setting leads to
    // asking for consent rather than skipping it.
    o.eea = Settings::GetString("consent.region", "eea") != "other";
    o.formAvailable = Settings::GetBool("consent.formAvailable", o.formAvailable);
    o.latency = std::max(0.0, Settings::GetDouble("consent.latency", o.latency));
    o.updateError = Settings::GetString("consent.updateError");
    o.formError = Settings::GetString("consent.formError");
    o.file = Settings::GetString("consent.file", o.file);
    o.deviceId = Settings::GetString("consent.deviceId", o.deviceId);
    return o;
}

ConsentClientStandIn::ConsentClientStandIn(Options options) : options_(std::move(options)) {
    // A bare file name only: the setting must not point the stand-in anywhere outside the data folder.
    if (options_.file.empty() || options_.file.find('/') != std::string::npos ||
        options_.file.find('\\') != std::string::npos || options_.file.find("..") != std::string::npos) {
        Log::Warning("Consent stand-in: the file name '" + options_.file +
                     "' is not a bare name; using consent.json");
        options_.file = "consent.json";
    }
}

std::string ConsentClientStandIn::Path() const {
    return Application::persistentDataPath() + "/" + options_.file;
}

// Reads the file once and then answers from memory. The flag is set before the attempt, so a
// missing or broken file isn't read again, nor its warning repeated, at each call.
ConsentClientStandIn::Choice ConsentClientStandIn::choice() const {
    if (read_) return choice_;
    read_ = true;
    std::ifstream in(Path());
    // No file is the normal state before the first answer, hence no warning here.
    if (!in) return choice_;
    std::stringstream text;
    text << in.rdbuf();
    // Nesting is checked before parsing, and the parser is told not to throw. Text that is too
    // deep or malformed yields a value that isn't an object, which ends as an empty string and the
    // warning below.
    const nlohmann::json doc =
        NestingLimit::JsonWithin(text.str()) ? nlohmann::json::parse(text.str(), nullptr, false) : nullptr;
    const std::string stored = doc.is_object() && doc.contains("choice") && doc["choice"].is_string()
                                   ? doc["choice"].get<std::string>()
                                   : "";
    if (stored == kPersonalised)
        choice_ = Choice::Personalised;
    else if (stored == kNonPersonalised)
        choice_ = Choice::NonPersonalised;
    else
        Log::Warning("Consent stand-in: " + options_.file + " is unreadable; the user is asked again");
    return choice_;
}

void ConsentClientStandIn::Store(Choice choice) {
    // Memory is updated before the write, so if the disk fails the choice still holds until the
    // program ends.
    read_ = true;
    choice_ = choice;
    const nlohmann::json doc = {
        {"choice", choice == Choice::Personalised ? kPersonalised : kNonPersonalised}};
    const std::string text = doc.dump();
    const std::string error = AtomicFile::Write(
        Path(), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!error.empty()) Log::Warning("Consent stand-in: the choice is kept for this run only: " + error);
}

void ConsentClientStandIn::Update(const ConsentRequestParameters& parameters, Done done) {
    bool eea = options_.eea;
    // A debug geography overrides the configured region only on a device whose id is in the test
    // list. With region "eea", geography NotEEA and this device listed, the result is NotRequired;
    // on an unlisted device the region stays "eea".
    if (parameters.debugSettings && parameters.debugSettings->geography != ConsentDebugGeography::Disabled) {
        const auto& ids = parameters.debugSettings->testDeviceHashedIds;
        if (std::find(ids.begin(), ids.end(), options_.deviceId) != ids.end())
            eea = parameters.debugSettings->geography == ConsentDebugGeography::EEA;
    }
    std::weak_ptr<ConsentClientStandIn> weak = weak_from_this();
    const std::string error = options_.updateError;
    AdSchedule::After(options_.latency, [weak, eea, error, done] {
        auto self = weak.lock();
        if (!self) return;
        // A failed update leaves the status, the region and the form's availability as they were.
        if (!error.empty()) {
            if (done) done(ConsentError{error});
            return;
        }
        self->updated_ = true;
        self->eea_ = eea;
        // Outside the region the stored choice isn't looked at. Inside it, an earlier answer gives
        // Obtained, so the user isn't asked at each start.
        if (!eea)
            self->status_ = ConsentStatus::NotRequired;
        else
            self->status_ =
                self->choice() == Choice::None ? ConsentStatus::Required : ConsentStatus::Obtained;
        if (done) done(std::nullopt);
    });
}

bool ConsentClientStandIn::CanRequestAds() const {
    // Either answer in the form permits ads, since both lead to Obtained; Unknown and Required
    // hold them back.
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

// Doesn't depend on the status, so the form stays available after an answer and the user can
// change it.
bool ConsentClientStandIn::IsConsentFormAvailable() const {
    return updated_ && eea_ && options_.formAvailable;
}

void ConsentClientStandIn::LoadForm(FormLoaded done) {
    std::weak_ptr<ConsentClientStandIn> weak = weak_from_this();
    const std::string error = options_.formError;
    AdSchedule::After(options_.latency, [weak, error, done] {
        // The callback needs no live client: the form gets the weak pointer, and if the client is
        // gone by then, a button press stores nothing but still reports the dismissal.
        if (!done) return;
        if (!error.empty())
            done(nullptr, ConsentError{error});
        else
            done(std::make_shared<StandInForm>(weak), std::nullopt);
    });
}

void ConsentClientStandIn::Answer(Choice choice) {
    // Store writes everything but Personalised as non-personalised, so None must stop here or it
    // would be saved as a refusal.
    if (choice == Choice::None) return;
    Store(choice);
    status_ = ConsentStatus::Obtained;
    Log::Info(std::string("Consent stand-in: the user chose ") +
              (choice == Choice::Personalised ? "personalised" : "non-personalised") + " ads");
}

void ConsentClientStandIn::ResetStoredConsent() {
    std::remove(Path().c_str());
    // Marked as read so that choice() returns None from memory instead of going back to the file.
    read_ = true;
    choice_ = Choice::None;
    status_ = ConsentStatus::Unknown;
    // Hides the form again until the next successful Update, which then finds no choice and,
    // inside the region, reports Required.
    updated_ = false;
}

}  // namespace engine
