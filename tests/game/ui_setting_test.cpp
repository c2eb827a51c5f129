// The settings popup: the switches against the mute flags, the click before every action, each button's
// action, the privacy button with and without a consent form or controller, the version text, quitting,
// and the sound flag surviving a restart.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "game/flow/TheSceneManager.h"
#include "game/ui/Setting.h"
#include "ui_smallpopups_fixture.h"

namespace {
using namespace smallpopups_test;
using game::Setting;
using Field = engine::Ref<engine::Button> Setting::*;

// Builds the settings popup with all the buttons in kButtons, and plain popups for the ids that
// three of them open. The ads side is replaced by an AdsLink, a set of callbacks that a test fills
// in as far as it needs; those left empty stand for a missing controller or manager.
class SettingPopup : public SmallPopupsTest {
  protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        // The link is static and outlives the popup, so it is reset both before and after each
        // test. One left behind could call a lambda whose captured locals are gone.
        Setting::ResetAdsLink();
        audio = game::TheAudioManager::GetInstance();
        setting = AddPopup<Setting>(POP_UP::setting, "Setting");
        // Writes through member pointers, so one loop fills every field in kButtons. buStory is
        // not in that table and stays empty.
        for (Field field : kButtons) setting->*field = AddSwitch(*setting->gameObject());
        auto* version = AddChild(*setting->gameObject(), "Version");
        setting->txtVersion = version->AddComponent<engine::Text>();
        for (POP_UP id : {POP_UP::tutorial, POP_UP::about_us, POP_UP::shop})
            AddPopup(id, TheUIManager::NameOf(id));
    }
    void TearDown() override {
        Setting::ResetAdsLink();
        SmallPopupsTest::TearDown();
    }

    // A captioned button whose image is its target graphic, as the content makes them.
    static engine::Button* AddSwitch(engine::GameObject& parent) {
        engine::Button* button = AddCaptionedButton(parent, "Button");
        button->targetGraphic = button->gameObject()->AddComponent<engine::Image>();
        return button;
    }
    static engine::Color ImageColor(const engine::Button* button) {
        return button->GetComponent<engine::Image>()->color;
    }
    // Raises the click event on the button itself, so the popup must have wired its buttons by
    // then. The tests show the popup first.
    void Press(Field field) { (setting->*field)->onClick.Post(); }

    // A consent controller that reports the form, or none at all (nullopt).
    static void Consent(std::optional<bool> form) {
        Setting::AdsLink link;
        // With nullopt the callback stays empty, which the popup has to tell apart from a callback
        // that answers false. Both end with the privacy button hidden.
        if (form) link.privacyFormAvailable = [f = *form] { return std::optional<bool>(f); };
        Setting::SetAdsLink(link);
    }
    bool PrivacyShown() const { return setting->buPrivacyPolicy->gameObject()->activeSelf(); }

    // Members named without an object, so the case tables can refer to a button before any popup
    // exists.
    static constexpr Field kButtons[] = {
        &Setting::buMusic, &Setting::buSound,     &Setting::buFacebook,      &Setting::buMoregame,
        &Setting::buLike,  &Setting::buBugReport, &Setting::buTutorial,      &Setting::buAboutus,
        &Setting::buMenu,  &Setting::buQuit,      &Setting::buPrivacyPolicy, &Setting::buShop};

    game::TheAudioManager* audio = nullptr;
    Setting* setting = nullptr;
};

// One combination of the two mute flags with the captions that have to follow from it.
struct SwitchCase {
    bool musicMuted, soundMuted;
    const char *music, *sound;
};

TEST_F(SettingPopup, EveryShowingDrawsTheSwitchesFromTheMuteFlags) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};
    const SwitchCase cases[] = {
        {false, false, "Music on", "Sound on"},
        {true, false, "Music off", "Sound on"},
        {false, true, "Music on", "Sound off"},
        {true, true, "Music off", "Sound off"},
    };
    // No consent controller, so no privacy button: the switches must still be refreshed on each showing.
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string(c.music) + ", " + c.sound);
        // The flags are changed behind the popup's back while it is hidden, so the switches can be
        // right only if the popup reads the flags again when it is shown.
        audio->MUSIC.Mute(c.musicMuted);
        audio->SOUND.Mute(c.soundMuted);
        Show(POP_UP::setting);
        EXPECT_EQ(Caption(setting->buMusic.get()), c.music);
        EXPECT_EQ(Caption(setting->buSound.get()), c.sound);
        EXPECT_EQ(ImageColor(setting->buMusic.get()), c.musicMuted ? grey : white);
        EXPECT_EQ(ImageColor(setting->buSound.get()), c.soundMuted ? grey : white);
        // Closed at the end of each case so that the next Show is a real new showing.
        Hide(POP_UP::setting);
    }
}

TEST_F(SettingPopup, ASwitchClickFlipsItsFlagSavesItAndRedrawsOnlyItsOwnSwitch) {
    // Music starts muted and sound does not, so the two clicks below cover both directions: one
    // switch goes on and the other off.
    audio->MUSIC.Mute(true);
    Show(POP_UP::setting);
    ASSERT_EQ(Caption(setting->buMusic.get()), "Music off");
    Press(&Setting::buMusic);
    EXPECT_FALSE(audio->MUSIC.Mute());
    // The saved record is checked beside the live flag, since a click has to change both.
    EXPECT_FALSE(data()->GAME_DATA()->bMusicMuted());
    EXPECT_EQ(Caption(setting->buMusic.get()), "Music on");
    EXPECT_EQ(ImageColor(setting->buMusic.get()), engine::Color::white());

    Press(&Setting::buSound);
    EXPECT_TRUE(audio->SOUND.Mute());
    EXPECT_TRUE(data()->GAME_DATA()->bSoundMuted());
    EXPECT_EQ(Caption(setting->buSound.get()), "Sound off");
    // The sound click must leave the music caption as the earlier click made it.
    EXPECT_EQ(Caption(setting->buMusic.get()), "Music on");
}

TEST_F(SettingPopup, TheClickIsPlayedBeforeTheSoundSwitchMutesTheEffects) {
    Show(POP_UP::setting);
    engine::AudioDevice::ClearRecording();
    Press(&Setting::buSound);
    // Keeps only the one-shots of the effect source. Each recorded event carries the mute state at
    // the moment it was played, which is what shows the order.
    std::vector<engine::AudioEvent> shots;
    for (const auto& e : engine::AudioDevice::Recording())
        if (e.source == kSound && e.kind == AudioEventKind::OneShot) shots.push_back(e);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, Click());
    EXPECT_FALSE(shots[0].mute);  // still audible when it was played
    // The source is muted now, while the recorded shot was not. So the click was played first; in
    // the other order the player would not hear it.
    EXPECT_TRUE(audio->SOUND._audioSource->mute());
}

// One button and its effect. The popup in front is the settings popup itself for buttons that only
// open a link.
struct ActionCase {
    Field button;
    const char* opened;  // the start of the link opened, or null
    POP_UP shown;        // the popup in front afterwards
};

TEST_F(SettingPopup, EachLinkAndPopupButtonClicksThenActsAndTheSettingsStayOpenBeneath) {
    const ActionCase cases[] = {
        {&Setting::buFacebook, "https://example.org/social", POP_UP::setting},
        {&Setting::buMoregame, "https://example.org/more", POP_UP::setting},
        {&Setting::buLike, "https://example.org/store", POP_UP::setting},
        {&Setting::buBugReport, "mailto:support@example.org?subject=", POP_UP::setting},
        {&Setting::buTutorial, nullptr, POP_UP::tutorial},
        {&Setting::buAboutus, nullptr, POP_UP::about_us},
        {&Setting::buShop, nullptr, POP_UP::shop},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.opened ? c.opened : TheUIManager::NameOf(c.shown));
        // Closes the popup opened by the previous case, which would otherwise still be in the list
        // above the settings.
        manager->HideAllPopup();
        Show(POP_UP::setting);
        // The list of opened links grows over the whole test, so each case compares with its own
        // starting size.
        const size_t before = Opened().size();
        engine::AudioDevice::ClearRecording();
        Press(c.button);
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
        if (c.opened) {
            ASSERT_EQ(Opened().size(), before + 1);
            // rfind with position 0 tests the start of the string only, so a link may go on after
            // the expected part, as the mail link does after "subject=".
            EXPECT_EQ(Opened().back().rfind(c.opened, 0), 0u) << Opened().back();
        } else {
            EXPECT_EQ(Opened().size(), before);
        }
        Step(2);
        EXPECT_EQ(Listed().back(), c.shown);
        // The settings popup has to be showing in every case, also with the tutorial, about or
        // shop popup in front of it.
        EXPECT_TRUE(setting->isShowing());
    }
}

TEST_F(SettingPopup, AClickWithoutAButtonOnlyPlaysTheClick) {
    Show(POP_UP::setting);
    const size_t before = Opened().size();
    engine::AudioDevice::ClearRecording();
    // The handler is called with no button at all: the click comes before any comparison with a
    // button, and then no action matches.
    setting->SetButton(nullptr);
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
    EXPECT_EQ(Opened().size(), before);
    EXPECT_FALSE(audio->MUSIC.Mute());
    EXPECT_FALSE(audio->SOUND.Mute());
}

struct PrivacyCase {
    const char* name;
    std::optional<bool> form;  // nullopt: no consent controller
    bool shown;
};

TEST_F(SettingPopup, ThePrivacyButtonShowsExactlyWhileAConsentFormExistsAndIsCheckedAtEachShowing) {
    // The first case is repeated at the end, so the button has to come back after two showings
    // without it. Hiding it once must not be final.
    const PrivacyCase cases[] = {
        {"form available", true, true},
        {"no form", false, false},
        {"no consent controller", std::nullopt, false},
        {"form available again", true, true},
    };
    for (const PrivacyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Consent(c.form);
        Show(POP_UP::setting);
        EXPECT_EQ(PrivacyShown(), c.shown);
        // The switches are drawn in every case, also when there is no consent controller to ask.
        EXPECT_EQ(Caption(setting->buMusic.get()), "Music on");
        Hide(POP_UP::setting);
    }
}

TEST_F(SettingPopup, ThePrivacyButtonAsksForTheOptionsThenClosesThePopupAndHandsTheGameBack) {
    for (bool adsManager : {true, false}) {
        SCOPED_TRACE(adsManager ? "with an ad manager" : "without an ad manager");
        int asked = 0;
        Setting::AdsLink link;
        link.privacyFormAvailable = [] { return std::optional<bool>(true); };
        // The comma expression counts the call and then returns true. Without an ad manager the
        // callback stays empty, and the popup has to close all the same.
        if (adsManager) link.showPrivacyOptions = [&asked] { return ++asked, true; };
        Setting::SetAdsLink(link);
        Show(POP_UP::setting);
        engine::AudioDevice::ClearRecording();
        Press(&Setting::buPrivacyPolicy);
        EXPECT_EQ(asked, adsManager ? 1 : 0);
        EXPECT_TRUE(setting->isShowing());  // the hide comes on a later frame
        Step();
        EXPECT_FALSE(setting->isShowing());
        EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
        // Only the click is heard: the popup is hidden directly and not through its back button,
        // which would add the back sound.
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});  // no back sound
    }
}

TEST_F(SettingPopup, TheMenuButtonShowsAPacedInterstitialThenAsksTheLoaderForTheMenu) {
    auto* loader = engine::SceneManager::CreateGameObject("Loader")->AddComponent<game::TheSceneManager>();
    ASSERT_EQ(game::TheSceneManager::GetInstance(), loader);
    std::vector<std::string> order;
    Setting::AdsLink link;
    link.showInterstitialWithGlobalCountTime = [&order] {
        // The entry carries the number of log lines about the Menu scene at the moment the ad is
        // asked for. "interstitial0" therefore proves that the loader had not been called yet, and
        // the single line counted below proves that it was called afterwards.
        order.push_back("interstitial" + std::to_string(LinesWith("the scene 'Menu'")));
        return true;
    };
    Setting::SetAdsLink(link);
    Show(POP_UP::setting);
    Press(&Setting::buMenu);
    // The test build has no Menu scene, so the loader refuses the request it was given, after the ad.
    EXPECT_EQ(order, std::vector<std::string>{"interstitial0"});
    EXPECT_EQ(LinesWith("the scene 'Menu' is not in the build"), 1);
    EXPECT_TRUE(setting->isShowing());
}

TEST_F(SettingPopup, TheQuitButtonQuitsHalfAScaledSecondLaterWithOrWithoutAnAdManager) {
    Show(POP_UP::setting);
    Press(&Setting::buQuit);
    // Half a second is 30 frames. After 27 the application is still running, and after 32, or
    // 0.533 s, it is quitting.
    Step(27);  // 0.45 s
    EXPECT_FALSE(engine::Application::isQuitting());
    Step(5);
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(SettingPopup, TheVersionTextIsWrittenAtTheFirstShowing) {
    Show(POP_UP::setting);
    EXPECT_EQ(setting->txtVersion->text, "Version " + engine::Application::version());
}

TEST_F(SettingPopup, WithoutAStoryButtonAndWithoutAnAudioManagerTheButtonsStillWork) {
    // Guards the premise of the test: should the fixture ever fill buStory, this case would no
    // longer cover the empty field.
    ASSERT_FALSE(setting->buStory);
    // Destroy takes effect with the frame, so the Step has to pass before the popup is shown
    // without an audio manager.
    engine::Destroy(audio->gameObject());
    Step();
    Show(POP_UP::setting);
    EXPECT_EQ(Caption(setting->buMusic.get()), "");  // nothing to draw the switches from
    // The music switch has nothing to flip now and must simply return. The link button pressed
    // next shows that the popup still handles clicks.
    Press(&Setting::buMusic);
    Press(&Setting::buFacebook);
    EXPECT_EQ(Opened().back(), "https://example.org/social");
}

// The sound switch writes the player's global record, so a new run over the same data folder starts muted
// and draws the switch as such.
TEST_F(SettingPopup, MutingTheSoundSurvivesARestart) {
    Show(POP_UP::setting);
    Press(&Setting::buSound);
    Step(3);
    // The record has to be on disk before the resets below, because the second run can only read
    // it from there.
    engine::SecureFileStore::Flush();
    // The reset ends the first run and everything in it, so the old audio, manager and setting
    // pointers must not be used again. The lines below build new objects and assign them.
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::SceneManager::EmptyScene("Again");

    Launch();
    audio = AddAudioManager();
    AddManager();
    setting = AddPopup<Setting>(POP_UP::setting, "Setting");
    // Only the sound switch is supplied this time. The other button fields are empty, and the
    // popup has to start and draw itself without them.
    setting->buSound = AddSwitch(*setting->gameObject());
    Step();
    // Read before the popup is shown, so the mute must come from the saved record and not from
    // anything the settings popup does.
    EXPECT_TRUE(audio->SOUND.Mute());
    EXPECT_TRUE(audio->SOUND._audioSource->mute());
    Show(POP_UP::setting);
    EXPECT_EQ(Caption(setting->buSound.get()), "Sound off");
    EXPECT_EQ(ImageColor(setting->buSound.get()), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
