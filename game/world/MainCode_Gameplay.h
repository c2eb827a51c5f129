#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Routine.h"
#include "game/foundation/MySingleton.h"
#include "game/world/CountTime.h"
#include "game/world/GameplayUI.h"
#include "game/world/InputEffect.h"
#include "game/world/NoteText.h"

namespace game {

// The controller of a chapter scene: counts the play (the tutorial follows on the first one), starts the
// scene, and owns the play screen, the note board, the tap-effect pool and the first-second timer that
// holds camera events and puzzle activation back until the scene has settled. One per chapter scene.
class MainCode_Gameplay : public MySingleton<MainCode_Gameplay> {
  public:
    ENGINE_TYPE_NAME(MainCode_Gameplay)

    using GameplayUI = ::game::GameplayUI;
    using NoteText = ::game::NoteText;
    using InputEffect = ::game::InputEffect;
    using CountTime = ::game::CountTime;

    engine::AudioClip* auStarting = nullptr;
    GameplayUI thisGameplayUI;
    NoteText thisNoteText;
    InputEffect thisInputEffect;
    CountTime thisCountTime;

    // Camera switch-ons over the whole run; a scene change does not reset it.
    static int iGlobalValueCamera;
    // Real seconds from a first play's creation to its tutorial.
    static constexpr float kTutorialDelay = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

    // 0.5 s after the start: the buttons are wired and the note board is cleared.
    void Init();

  private:
    engine::Routine IeShowTutorial();
};

}  // namespace game
