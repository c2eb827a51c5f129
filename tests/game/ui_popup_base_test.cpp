// The popup base: the show clip on every showing, the back button that hides through the manager and then
// plays the back sound, and popups without a clip or a back button.
#include "ui_fixture.h"

namespace {
using namespace ui_test;

// Sets two popups against each other: the tutorial has a show clip and a back button, the plain
// one has neither. The clip belongs to the fixture, and the tutorial only points to it.
class PopupBase : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        clip = audio_test::Effect("tutorial_show");
        tutorial = AddPopup(POP_UP::tutorial, "Tutorial");
        tutorial->auShow = clip.get();
        plain = AddPopup(POP_UP::about_us, "About", false);
    }

    std::unique_ptr<engine::AudioClip> clip;
    game::Popup* tutorial = nullptr;
    game::Popup* plain = nullptr;
};

TEST_F(PopupBase, TheShowClipPlaysOnEveryShowingAtFullVolume) {
    manager->ShowPopup(POP_UP::tutorial);
    manager->ShowPopup(POP_UP::tutorial);  // already shown: the clip plays again
    EXPECT_EQ(Effects(), (std::vector<std::string>{"tutorial_show", "tutorial_show"}));
    for (const auto& e : engine::AudioDevice::Recording()) EXPECT_FLOAT_EQ(e.volume, 1.f);

    engine::AudioDevice::ClearRecording();
    manager->ShowPopup(POP_UP::about_us);
    EXPECT_TRUE(Effects().empty()) << "a popup without a show clip is shown silently";
}

TEST_F(PopupBase, TheBackButtonHidesOnALaterFrameAndPlaysTheBackSound) {
    manager->ShowPopup(POP_UP::tutorial);
    Step();  // the popup starts: its back button is wired
    engine::AudioDevice::ClearRecording();
    tutorial->buBack->onClick.Post();
    EXPECT_EQ(Effects(), std::vector<std::string>{Back()});
    // The back sound has been played already, but the popup is still up: the button asks the
    // manager for a hide, and that never runs within the call.
    EXPECT_TRUE(tutorial->isShowing());
    Step();
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(PopupBase, TheBackButtonIsWiredOnceHoweverOftenThePopupShows) {
    // Together with the showing after the loop the popup is shown four times. If the button were
    // wired at each showing, the one click below would play four back sounds instead of one.
    for (int i = 0; i < 3; ++i) {
        manager->ShowPopup(POP_UP::tutorial);
        Step();
        manager->HidePopup(POP_UP::tutorial, 0);
        Step();
    }
    manager->ShowPopup(POP_UP::tutorial);
    Step();
    engine::AudioDevice::ClearRecording();
    tutorial->buBack->onClick.Post();
    EXPECT_EQ(Effects(), std::vector<std::string>{Back()});
}

TEST_F(PopupBase, AnotherButtonDoesNothingInTheBaseHandler) {
    manager->ShowPopup(POP_UP::tutorial);
    engine::Button* other = AddButton(*tutorial->gameObject(), "Other");
    engine::AudioDevice::ClearRecording();
    // The handler is called directly, once with a button that is not buBack and once with null. It
    // has to accept both without acting.
    tutorial->SetButton(other);
    tutorial->SetButton(nullptr);
    // A hide would show only on a later frame, so a check made at once would prove nothing.
    Step(2);
    EXPECT_TRUE(tutorial->isShowing());
    EXPECT_TRUE(Effects().empty());
}

TEST_F(PopupBase, APopupWithoutABackButtonIsStillClosedByTheBackKey) {
    manager->ShowPopup(POP_UP::about_us);
    Step();
    // The key is handled by the manager, so closing does not depend on buBack being set.
    PressBack();
    EXPECT_FALSE(plain->isShowing());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

}  // namespace
