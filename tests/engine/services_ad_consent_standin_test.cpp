// The consent stand-in: the region decides whether consent is required, the form's answer is kept in the
// data folder until reset, and debug settings count only for a listed test device.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/ConsentClientStandIn.h"

namespace {

using namespace engine;

// Each test has a fresh data folder, the one place where an answer outlives a client. A second
// client made in the same test therefore acts as the next run of the game. Answers arrive through
// callbacks while the engine steps, so the helpers step frames before they look at a result.
class ConsentStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable array. The result is
        // copied into dir before the array goes out of scope.
        char tmpl[] = "/tmp/consent_standin_XXXXXX";
        dir = mkdtemp(tmpl);
        Application::persistentDataPath(dir);
        Engine::Reset();
        Settings::Reset();
        Log::SetEcho(false);
        Log::Clear();
        SceneManager::EmptyScene("Test");
    }
    void TearDown() override {
        Engine::Reset();
        std::filesystem::remove_all(dir);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Engine::kHeadlessStep);
    }

    // Zero latency lets the helpers count on an answer within two frames.
    static std::shared_ptr<ConsentClientStandIn> Make(bool eea = true) {
        ConsentClientStandIn::Options o;
        o.eea = eea;
        o.latency = 0;
        return std::make_shared<ConsentClientStandIn>(o);
    }
    // Update, answered.
    static std::optional<ConsentError> Update(ConsentClient& c, ConsentRequestParameters p = {}) {
        // Starts out holding an error, so a callback that never comes is reported as "no answer"
        // and cannot pass for success, which is an empty optional. The callback writes to this
        // local by reference and so has to run within the steps below.
        std::optional<ConsentError> got{ConsentError{"no answer"}};
        c.Update(p, [&](std::optional<ConsentError> e) { got = e; });
        Step(2);
        return got;
    }
    // Loads and shows the form, then taps `choice` on it.
    static void Answer(ConsentClient& c, const std::string& choice) {
        std::shared_ptr<ConsentForm> form;
        c.LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = f; });
        Step(2);
        // ASSERT leaves this helper, not the calling test, which carries on with its own checks.
        ASSERT_TRUE(form);
        bool dismissed = false;
        form->Show([&](std::optional<ConsentError> e) { dismissed = !e; });
        // Looked up without a step in between, so Show has to create the form's object at once.
        // Removal after the tap is given two frames.
        GameObject* root = SceneManager::Find(ConsentClientStandIn::kFormName);
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->GetComponent<AdOverlay>()->Click(choice));
        Step(2);
        EXPECT_TRUE(dismissed);
        EXPECT_FALSE(SceneManager::Find(ConsentClientStandIn::kFormName));
    }

    std::string dir;
};

// The status stays Unknown until an update has been answered, even when the region needs no
// consent.
TEST_F(ConsentStandInTest, OutsideTheRegulatedRegionConsentIsNotRequiredAndNoFormExists) {
    auto c = Make(false);
    EXPECT_EQ(c->Status(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update(*c));
    EXPECT_EQ(c->Status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(c->CanRequestAds());
    EXPECT_FALSE(c->IsConsentFormAvailable());
}

// Refusing personalised ads is an answer too: both choices end as Obtained and allow ad requests,
// and they differ just in the stored choice.
TEST_F(ConsentStandInTest, EitherAnswerOfTheFormIsObtainedAndKeptForTheNextRun) {
    for (const std::string choice : {"Consent", "DoNotConsent"}) {
        auto c = Make();
        Update(*c);
        EXPECT_EQ(c->Status(), ConsentStatus::Required) << choice;
        EXPECT_FALSE(c->CanRequestAds());
        EXPECT_TRUE(c->IsConsentFormAvailable());
        Answer(*c, choice);
        EXPECT_EQ(c->Status(), ConsentStatus::Obtained);
        EXPECT_TRUE(c->CanRequestAds());

        // A new client shares nothing with the first but the data folder, so Obtained here must
        // come from the stored file.
        auto nextRun = Make();
        Update(*nextRun);
        EXPECT_EQ(nextRun->Status(), ConsentStatus::Obtained) << choice;
        EXPECT_EQ(nextRun->choice(), choice == "Consent" ? ConsentClientStandIn::Choice::Personalised
                                                         : ConsentClientStandIn::Choice::NonPersonalised);
        // Also needed by the loop itself: without the reset the second choice would start as
        // Obtained and fail the Required check.
        nextRun->ResetStoredConsent();
        auto afterReset = Make();
        Update(*afterReset);
        EXPECT_EQ(afterReset->Status(), ConsentStatus::Required) << choice;
    }
}

TEST_F(ConsentStandInTest, AnUnreadableChoiceFileAsksAgainInsteadOfFailing) {
    // Cut-off JSON, written before the client is made so that it is there whenever the client
    // first reads it.
    std::ofstream(dir + "/consent.json") << "{ torn";
    auto c = Make();
    Update(*c);
    EXPECT_EQ(c->Status(), ConsentStatus::Required);
    EXPECT_TRUE(Log::Contains("unreadable"));
}

// The region is set to require consent, so NotRequired can come just from the debug geography. It
// takes effect in the first case; the second lists another device, and the third lists the right
// one but has the override disabled, so both stay Required.
TEST_F(ConsentStandInTest, DebugGeographyCountsOnlyForAListedTestDevice) {
    struct Case {
        std::vector<std::string> devices;
        ConsentDebugGeography geography;
        ConsentStatus expected;
    };
    const Case cases[] = {
        {{"standin-device"}, ConsentDebugGeography::NotEEA, ConsentStatus::NotRequired},
        {{"someone-else"}, ConsentDebugGeography::NotEEA, ConsentStatus::Required},
        {{"standin-device"}, ConsentDebugGeography::Disabled, ConsentStatus::Required},
    };
    for (const Case& k : cases) {
        auto c = Make(true);
        ConsentRequestParameters p;
        p.debugSettings = ConsentDebugSettings{k.geography, k.devices};
        Update(*c, p);
        EXPECT_EQ(c->Status(), k.expected) << k.devices[0];
    }
}

// Built without Make because it needs its own options. Update and LoadForm fail separately, each
// with its own message, and neither failure keeps a later answer from being stored.
TEST_F(ConsentStandInTest, ForcedFailuresAndAPathInTheFileSettingAreHandled) {
    ConsentClientStandIn::Options o;
    o.latency = 0;
    o.updateError = "offline";
    o.formError = "no form";
    // Joined to the data folder, this name would land in the parent folder. The constructor logs
    // it and the client uses consent.json instead, as the two file checks at the end show.
    o.file = "../outside.json";
    auto c = std::make_shared<ConsentClientStandIn>(o);
    EXPECT_TRUE(Log::Contains("not a bare name"));
    const auto error = Update(*c);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "offline");
    std::optional<ConsentError> formError;
    c->LoadForm([&](std::shared_ptr<ConsentForm>, std::optional<ConsentError> e) { formError = e; });
    Step(2);
    ASSERT_TRUE(formError);
    EXPECT_EQ(formError->message, "no form");
    // Answers directly, without a form, because loading one is forced to fail here. The file is
    // expected at once, with no step in between.
    c->Answer(ConsentClientStandIn::Choice::Personalised);
    EXPECT_TRUE(std::filesystem::exists(dir + "/consent.json"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "outside.json"));
}

}  // namespace
