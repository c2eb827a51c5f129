#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/MySingleton.h"

namespace game {

// The main menu's controller: announces the scene, runs the short loading bar, turns tap-to-play into the
// starting panel and handles the menu buttons. The continue button stays disabled and faded while the
// player has never played a chapter.
class MainCode_Menu : public MySingleton<MainCode_Menu> {
  public:
    ENGINE_TYPE_NAME(MainCode_Menu)

    // The bar that fills once per visit, over fTime seconds of scaled time from the menu's start.
    class LoadingBar {
      public:
        engine::Ref<engine::GameObject> objPopup;  // the bar's panel, hidden once the bar is full
        engine::Ref<engine::Image> imaLoadingBar;
        float fTime = 3;
        float fCount = 0;

        void Start();
        void Update(float scaledDelta);
        void VisitFields(engine::FieldVisitor& v);

      private:
        bool _full = false;  // the bar has filled on this visit; it is not touched again
    };

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kFirstTimeAlpha = 0.1f;

    engine::AudioClip* auMainMenuMusic = nullptr;  // the audio manager chooses the menu music
    engine::Ref<engine::Button> buSetting;
    engine::Ref<engine::Button> buContinue;
    engine::Ref<engine::Button> buNewGame;
    engine::Ref<engine::Button> buMoreGames;
    engine::Ref<engine::Button> buTutorial;
    engine::Ref<engine::Button> buTabToplay;
    engine::Ref<engine::Button> buCallPrivacyForm;
    engine::Ref<engine::Button> buResetConsent;
    LoadingBar thisLoadingBar;
    engine::Ref<engine::GameObject> objStartingPopup;

    // The one handler of every menu button: acts on the first field the button matches, then clicks.
    void SetButton(engine::Button* bu);
    // Fresh records, then the intro.
    void NewGame();
    // The continue button is usable, and drawn solid, once the player has played.
    void UIStatus();
    void HandleOnPlayerDataLoaded();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void Continue();
    void AskNewGame();
    void OpenMoreGames();
    void RequestSettingsInterstitial();
    void ShowPrivacyOptions();
    void ResetConsent();
    static bool IsFirstTime();
};

}  // namespace game
