#pragma once
#include <functional>
#include <optional>

#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The settings popup, which is also the pause screen: the music and sound switches, the build's links,
// the tutorial, about and shop popups, the way back to the menu, the ad-consent privacy options, quitting
// and the version text.
class Setting : public Popup {
  public:
    ENGINE_TYPE_NAME(Setting)

    // What the popup needs from the ad layer, which installs its answers when its managers wake (the ui
    // layer does not depend on it). Until then there is neither: no interstitial, no privacy options, and no
    // consent controller, which counts as "no form". A test may install answers of its own.
    struct AdsLink {
        // Whether the consent controller has a privacy form; nullopt when there is no controller.
        std::function<std::optional<bool>()> privacyFormAvailable;
        // Each returns false when there is no ad manager to ask.
        std::function<bool()> showInterstitialWithGlobalCountTime;
        std::function<bool()> showPrivacyOptions;
    };
    static void SetAdsLink(AdsLink link);
    static void ResetAdsLink();
    // The current answers; an unset one behaves as "no controller" / "no ad manager".
    static std::optional<bool> PrivacyFormAvailable();
    static bool ShowInterstitialWithGlobalCountTime();
    static bool ShowPrivacyOptions();

    static constexpr engine::Color kOffColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kOnColor{1, 1, 1, 1};
    static constexpr float kQuitDelay = 0.5f;

    engine::Ref<engine::Button> buMusic;
    engine::Ref<engine::Button> buSound;
    engine::Ref<engine::Button> buFacebook;
    engine::Ref<engine::Button> buMoregame;
    engine::Ref<engine::Button> buLike;
    engine::Ref<engine::Button> buBugReport;
    engine::Ref<engine::Button> buTutorial;
    engine::Ref<engine::Button> buAboutus;
    engine::Ref<engine::Button> buMenu;
    engine::Ref<engine::Button> buQuit;
    engine::Ref<engine::Button> buPrivacyPolicy;
    engine::Ref<engine::Button> buShop;
    engine::Ref<engine::Button> buStory;  // opens a scene this game does not ship: leave it unset
    engine::Ref<engine::Text> txtVersion;

    Setting() { ePopup = TheUIManager::POP_UP::setting; }

    // The captions: the first text on or under each switch.
    engine::Text* txtMusic() const;
    engine::Text* txtSound() const;

    // The one click handler: plays ui_click, then acts on the first field the button matches.
    void SetButton(engine::Button* _bu);
    // The switches show the audio manager's mute flags.
    void UpdateUI();
    // Quits the app after `_time` seconds of scaled time.
    engine::Routine ieQuit(float _time);

    void Start() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void Wire(engine::Ref<engine::Button> button);
    static void ShowSwitch(engine::Button* button, engine::Text* caption, bool muted, const char* onText,
                           const char* offText);
};

}  // namespace game
