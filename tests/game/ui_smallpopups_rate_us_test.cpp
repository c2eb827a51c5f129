// The rating dialog: the four answer paths with their links, texts and sounds, and the fresh start on every
// showing.
#include "game/ui/RateUs.h"
#include "ui_smallpopups_fixture.h"

namespace {
using namespace smallpopups_test;
using TYLE = game::RateUs::TYLE;

// Walks the rating dialog through its two questions by posting clicks on yes and no, and checks
// texts, links, sounds and closing. The field eTyle holds the current step: the first answer
// selects the second question, and the second answer opens a link or nothing and closes the
// dialog. One dialog serves several showings in a test, so the tests depend on each showing
// starting again at the first question.
class RatingDialog : public SmallPopupsTest {
  protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        rate = AddPopup<game::RateUs>(POP_UP::rate_us, "RateUs");
        rate->buYes = AddCaptionedButton(*rate->gameObject(), "Yes");
        rate->buNo = AddCaptionedButton(*rate->gameObject(), "No");
        rate->txtContent = AddChild(*rate->gameObject(), "Content")->AddComponent<engine::Text>();
    }

    void ExpectTexts(const char* content, const char* yes, const char* no) const {
        EXPECT_EQ(rate->txtContent->text, content);
        EXPECT_EQ(Caption(rate->buYes.get()), yes);
        EXPECT_EQ(Caption(rate->buNo.get()), no);
    }

    game::RateUs* rate = nullptr;
};

TEST_F(RatingDialog, EachPathOfTwoAnswersFollowsItsLinkClosesAndPlaysItsSounds) {
    struct Case {
        const char* name;
        bool first, second;    // true: yes
        const char* question;  // after the first answer
        const char* opened;    // the start of the one link opened, or null for none
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"yes, yes: the store page",
         true,
         true,
         "How about a rating on store, then?",
         "https://example.org/store",
         {"fx0", "fx0"}},
        {"no, yes: the contact mail",
         false,
         true,
         "Would you mind giving us some feedback?",
         "mailto:support@example.org?subject=",
         {"fx1", "fx0"}},
        {"no, no: closed", false, false, "Would you mind giving us some feedback?", nullptr, {"fx1", "fx1"}},
        {"yes, no: closed", true, false, "How about a rating on store, then?", nullptr, {"fx0", "fx1"}},
    };
    // The rows share one dialog, so each relies on the previous row having closed it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(POP_UP::rate_us);
        const size_t before = Opened().size();
        // Cleared after the showing and not between the presses, so the list covers both answers
        // in order: yes then no gives fx0, fx1.
        engine::AudioDevice::ClearRecording();
        auto press = [this](bool yes) { (yes ? rate->buYes : rate->buNo)->onClick.Post(); };

        press(c.first);
        EXPECT_EQ(rate->txtContent->text, c.question);
        EXPECT_EQ(Caption(rate->buYes.get()), "OK, SURE");
        EXPECT_EQ(Caption(rate->buNo.get()), "NO, THANKS");
        EXPECT_EQ(Opened().size(), before) << "the first answer only moves on";
        // Two frames are enough for a wrongly requested hide to show, as a real one takes effect
        // after a single step below.
        Step(2);
        EXPECT_TRUE(rate->isShowing()) << "the first answer keeps the dialog open";

        press(c.second);
        Step();
        EXPECT_FALSE(rate->isShowing());
        EXPECT_TRUE(Listed().empty());
        if (c.opened) {
            ASSERT_EQ(Opened().size(), before + 1);
            // Compares the start of the link, so the mail's subject text can change freely.
            EXPECT_EQ(Opened().back().rfind(c.opened, 0), 0u) << Opened().back();
        } else {
            EXPECT_EQ(Opened().size(), before);
        }
        EXPECT_EQ(Effects(), c.sounds) << "yes clicks, no plays the back sound";
    }
}

TEST_F(RatingDialog, EveryShowingStartsAgainAtTheFirstQuestion) {
    Show(POP_UP::rate_us);
    ExpectTexts("Enjoying this game?", "YES", "NO REALLY");
    rate->buNo->onClick.Post();
    // Asserted so that the dialog is known to be half-way; otherwise the fresh start checked below
    // would prove nothing.
    ASSERT_EQ(rate->eTyle, TYLE::WouldYouMindGivingUsSomeFeedback);
    Hide(POP_UP::rate_us);  // closed by the back key or another caller half-way

    Show(POP_UP::rate_us);
    EXPECT_EQ(rate->eTyle, TYLE::EnjoyingThisGame);
    ExpectTexts("Enjoying this game?", "YES", "NO REALLY");
}

TEST_F(RatingDialog, AStepOutsideTheDialogOnlyPlaysTheButtonsSounds) {
    Show(POP_UP::rate_us);
    // A value that matches no step. ShowText has to leave the texts alone, which is why the first
    // question is still expected at the end.
    rate->eTyle = static_cast<TYLE>(7);
    rate->ShowText();
    engine::AudioDevice::ClearRecording();
    rate->buYes->onClick.Post();
    rate->buNo->onClick.Post();
    // Leaves time for a hide, so the dialog still showing means that neither answer asked for one.
    Step(2);
    EXPECT_TRUE(rate->isShowing());
    EXPECT_EQ(rate->txtContent->text, "Enjoying this game?");
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Effects(), (std::vector<std::string>{Click(), Back()}));
}

TEST_F(RatingDialog, WithoutAGameInfoAssetTheLinkStepsStillClose) {
    // Empties the list after the fixture has filled it; the list holds a plain pointer, so the
    // asset itself stays alive in the fixture.
    data()->INFO_GAME_MANAGER._list.clear();
    Show(POP_UP::rate_us);
    rate->buYes->onClick.Post();
    // The first yes moves to the store question, and this one reaches the step that would open the
    // link. Without an asset no link opens, but the hide must still follow.
    rate->buYes->onClick.Post();
    Step();
    EXPECT_FALSE(rate->isShowing());
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
