// The consent controller: both flows over the consent component, the evaluation by status, what each error
// reports, and the extras of the ad requests it builds.
#include <gtest/gtest.h>

#include <optional>

#include "ads_fixture.h"

namespace ads_test {
namespace {

using engine::ConsentStatus;

// Drives the controller by hand through the consent fake: a test starts a flow, then plays the
// update answer, the form and its dismissal one at a time.
class AdsConsentTest : public AdsTest {
  protected:
    // The base set-up comes first because it installs the consent fake that the controller works
    // with.
    void SetUp() override {
        AdsTest::SetUp();
        controller = AddConsentController();
        controller->testDeviceIds = {"device-1"};
    }
    // The completion writes into this fixture, so it must not be called after the test has ended.
    AdsConsentController::Completion Record() {
        return [this](bool value) { reported = value; };
    }
    AdsConsentController* controller = nullptr;
    // Empty until a completion runs, which tells "not answered" from an answer of false.
    std::optional<bool> reported;
};

TEST_F(AdsConsentTest, TheEvaluationGrantsOnlyWhenAdsMayBeRequestedAndTheStatusAllowsThem) {
    struct Case {
        bool canRequest;
        ConsentStatus status;
        bool granted;
        const char* line;
    };
    // The third row follows a granted one, so it also shows that a refusal clears the earlier
    // grant. The last shows that an Obtained status is not enough when requests are not allowed.
    const Case cases[] = {
        {true, ConsentStatus::NotRequired, true, "Consent không bắt buộc, load ads bình thường."},
        {true, ConsentStatus::Obtained, true, "User đã đồng ý (Personalized hoặc Non-Personalized)."},
        {true, ConsentStatus::Required, false, "Consent REQUIRED nhưng chưa có, không request ads."},
        {true, ConsentStatus::Unknown, false, "Trạng thái consent UNKNOWN."},
        {false, ConsentStatus::Obtained, false, "Không được phép load quảng cáo."},
    };
    for (const Case& c : cases) {
        consent->canRequestAds = c.canRequest;
        consent->status = c.status;
        engine::Log::Clear();
        // Without this, a result left by the previous row could pass for this one.
        reported.reset();
        controller->FinishConsent(Record());
        EXPECT_EQ(controller->IsConsentGranted(), c.granted) << c.line;
        EXPECT_EQ(reported, std::optional<bool>(c.granted)) << c.line;
        EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
    }
    controller->FinishConsent(nullptr);  // an absent completion is skipped
}

TEST_F(AdsConsentTest, TheStartUpFlowShowsTheFormOnlyWhenRequiredAndAvailableThenEvaluates) {
    consent->status = ConsentStatus::Required;
    consent->formAvailable = true;
    controller->GatherConsent(Record());
    // ASSERT, because the lines below index into updates.
    ASSERT_EQ(consent->updates.size(), 1u);
    ASSERT_TRUE(consent->updates[0].debugSettings);
    EXPECT_EQ(consent->updates[0].debugSettings->testDeviceHashedIds, std::vector<std::string>{"device-1"});
    EXPECT_EQ(consent->updates[0].debugSettings->geography, engine::ConsentDebugGeography::EEA);
    // No value is sent here, while the privacy options flow sends an explicit false.
    EXPECT_FALSE(consent->updates[0].tagForUnderAgeOfConsent);
    consent->AnswerUpdate();
    ASSERT_EQ(consent->formLoads.size(), 1u);
    auto form = std::make_shared<engine::ConsentFormFake>();
    consent->AnswerForm(form);
    ASSERT_EQ(form->shows, 1);
    // Must change before the dismissal, since the evaluation reads the status when the form
    // closes.
    consent->status = ConsentStatus::Obtained;  // the user answered
    consent->canRequestAds = true;
    form->dismissed(std::nullopt);
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_TRUE(controller->IsConsentGranted());
}

TEST_F(AdsConsentTest, TheStartUpFlowWithoutTestConsentSendsNoDebugSettingsAndSkipsAMissingForm) {
    controller->enableTestConsent = false;
    consent->status = ConsentStatus::Required;
    consent->canRequestAds = false;
    controller->GatherConsent(Record());
    EXPECT_FALSE(consent->updates[0].debugSettings);
    consent->AnswerUpdate();
    // The status is Required but this test never makes a form available, so the flow goes straight
    // on to the evaluation, which refuses.
    EXPECT_TRUE(consent->formLoads.empty());
    EXPECT_EQ(reported, std::optional<bool>(false));
}

TEST_F(AdsConsentTest, StartUpErrorsReportFalseWithoutEvaluating) {
    // Granted before, so an evaluation would be visible as a change.
    consent->canRequestAds = true;
    consent->status = ConsentStatus::NotRequired;
    controller->FinishConsent(nullptr);
    ASSERT_TRUE(controller->IsConsentGranted());
    // An evaluation under this status would withdraw the grant, so IsConsentGranted staying true
    // shows that none took place.
    consent->status = ConsentStatus::Required;
    consent->formAvailable = true;

    controller->GatherConsent(Record());
    consent->AnswerUpdate(engine::ConsentError{"offline"});
    EXPECT_EQ(reported, std::optional<bool>(false));
    EXPECT_TRUE(controller->IsConsentGranted());
    EXPECT_TRUE(engine::Log::Contains("Update error: offline"));

    reported.reset();
    controller->GatherConsent(Record());
    consent->AnswerUpdate();
    consent->AnswerForm(nullptr, engine::ConsentError{"no form"});
    EXPECT_EQ(reported, std::optional<bool>(false));
    EXPECT_TRUE(engine::Log::Contains("Load form error: no form"));

    reported.reset();
    controller->GatherConsent(Record());
    consent->AnswerUpdate();
    auto form = std::make_shared<engine::ConsentFormFake>();
    consent->AnswerForm(form);
    form->dismissed(engine::ConsentError{"closed"});
    EXPECT_EQ(reported, std::optional<bool>(false));
    EXPECT_TRUE(controller->IsConsentGranted());
}

TEST_F(AdsConsentTest, ThePrivacyOptionsFlowAlwaysSendsDebugSettingsAndEvaluatesAfterFormTrouble) {
    // Has no effect on this flow: the debug settings are expected below all the same.
    controller->enableTestConsent = false;
    consent->canRequestAds = true;
    consent->status = ConsentStatus::Obtained;
    consent->formAvailable = false;
    controller->ShowPrivacyOptions(Record());
    ASSERT_TRUE(consent->updates[0].debugSettings);
    EXPECT_EQ(consent->updates[0].tagForUnderAgeOfConsent, std::optional<bool>(false));
    consent->AnswerUpdate();
    EXPECT_TRUE(consent->formLoads.empty()) << "no form: nothing shown";
    EXPECT_EQ(reported, std::optional<bool>(true));

    consent->formAvailable = true;
    reported.reset();
    controller->ShowPrivacyOptions(Record());
    consent->AnswerUpdate();
    // Unlike in the start-up flow, a form that fails to load still leads to the evaluation, which
    // grants here.
    consent->AnswerForm(nullptr, engine::ConsentError{"broken"});
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_TRUE(engine::Log::Contains("Load PrivacyOptions form failed: broken"));

    reported.reset();
    controller->ShowPrivacyOptions(Record());
    // Status and permission would still evaluate to true, so the false shows that a failed update
    // ends the flow before that.
    consent->AnswerUpdate(engine::ConsentError{"offline"});
    EXPECT_EQ(reported, std::optional<bool>(false));
}

TEST_F(AdsConsentTest, AnAnswerArrivingAfterTheControllerIsGoneIsDropped) {
    controller->GatherConsent(Record());
    // The update request is still unanswered, so the answer below arrives for a controller that no
    // longer exists.
    engine::DestroyImmediate(controller->gameObject());
    consent->AnswerUpdate();
    EXPECT_FALSE(reported);
    EXPECT_EQ(AdsConsentController::Instance(), nullptr);
}

TEST_F(AdsConsentTest, ResetForgetsTheStoredChoiceAndASecondControllerRemovesItself) {
    controller->ResetConsent();
    EXPECT_EQ(consent->resets, 1);
    // Renamed so that Find can tell the copy from the first controller; the copy is gone after the
    // next step.
    AddConsentController()->gameObject()->name("Copy");
    Step();
    EXPECT_EQ(AdsConsentController::Instance(), controller);
    EXPECT_FALSE(engine::SceneManager::Find("Copy"));
}

}  // namespace
}  // namespace ads_test
