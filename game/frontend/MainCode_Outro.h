#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/frontend/PlayFilm.h"
#include "game/world/RaycastClicker.h"
#include "game/world/SwipeDetection.h"

namespace game {

// The outro's controller: each tap on the garden gate takes it one stage further with a walking sound, and
// the tap at the last stage plays the outro film. Once the film has ended Continue leads to the end
// scene; Reset starts the outro over from the first stage.
class MainCode_Outro : public engine::Component {
  public:
    ENGINE_TYPE_NAME(MainCode_Outro)

    // The gate and its stages; exactly the stage at the current index is shown.
    class Gate {
      public:
        engine::Ref<engine::GameObject> objGate;  // its 2D collider takes the taps
        std::vector<engine::Ref<engine::GameObject>> LIST_GATE;
        int _index = 0;

        int iINDEX() const { return _index; }
        // Stores the value clamped to 0..iTotal, then shows the stage at that position alone.
        void iINDEX(int value);
        int iTotal() const { return static_cast<int>(LIST_GATE.size()); }
        bool isLastStatus() const { return iINDEX() + 1 == iTotal(); }
        void Hide();
        void Init() { iINDEX(0); }
        void Reset() { iINDEX(0); }
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::Button> buReset;
    engine::Ref<engine::Button> buContinue;  // hidden until the film has ended
    Gate thisGate;
    engine::Ref<SwipeDetection> thisSwipeDetection;
    engine::Ref<engine::Camera> thisCamera;  // the main camera, taken when the outro starts
    RaycastClicker thisRayCastClicker;
    engine::Ref<PlayFilm> thisPlayFilm;
    engine::AudioClip* auWalking = nullptr;
    engine::Ref<engine::GameObject> objTextGoOut;  // the caption shown until the film starts

    // The film track whose sounds play on the audio manager's effects source, so they follow the player's
    // sound setting; without an audio manager they play on the film's own source of that name.
    static constexpr const char* kFilmSoundTrack = "Sound";

    // Back to the first stage with the film hidden, Continue hidden and the caption shown, in Running. The
    // film itself is not stopped: the last tap stops it at its start before playing.
    void ResetScene();
    void SetButton(engine::Button* bu);
    void OnClicked();
    void HandleOnFilmStarting();
    void HandleOnFilmCompleted();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void RouteFilmSound();
    static void SetShown(engine::GameObject* object, bool shown);

    // What OnEnable subscribed to, so OnDisable unsubscribes from the same objects.
    engine::Ref<SwipeDetection> _subscribedDetector;
    engine::Ref<PlayFilm> _subscribedFilm;
    // From the film's start to its end or a reset; taps on the gate wait meanwhile, whatever the state.
    bool _isFilmRunning = false;
};

}  // namespace game
