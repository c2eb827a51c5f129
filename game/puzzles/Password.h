#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/world/RaycastClicker.h"

namespace game {

// Base of every puzzle. It keeps the puzzle's solved state in the current chapter record through its id
// asset, runs the one-way unlock sequence, answers whether the play screen may offer skip and reset, and
// tells the play screen when it became the puzzle in front.
//
// Derived puzzles override the virtual steps; every override of Start, SetFinish or OnEnable also runs the
// base step, an override of ResetPuzzle does not. SetFinish runs only through the delayed call that the
// unlock schedules, so a derived ReceiveInvoke must hand unknown names to Password::ReceiveInvoke.
class Password : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Password)

    PuzzleIDData* _puzzleData = nullptr;
    bool isAllowSkip = false;
    bool isAllowReset = false;
    // The puzzle room goes back to the previous room once this puzzle is solved.
    bool isAutoTurnBackPreviousRoomAfterFinish = false;
    engine::Ref<engine::Camera> thisRoomCamera;  // puzzles pass it to the picker
    RaycastClicker thisRaycastClicker;           // made afresh at creation
    engine::AudioClip* auUnlock = nullptr;
    engine::AudioClip* auReset = nullptr;
    engine::AudioClip* auHitToObj = nullptr;
    bool isUnlocked = false;  // loaded at creation, changed only through UNLOCKED

    // Virtual steps, in this order: creation, start, CheckFinish, SetFinish, enable, Skip, ResetPuzzle.
    void Awake() override;
    void Start() override {}
    // Tests the puzzle's rule and writes UNLOCKED = true when it is met.
    virtual void CheckFinish() {}
    // Shows the solved look, one second after the unlock.
    virtual void SetFinish() {}
    // Makes this the target of the play screen's skip and reset buttons once the scene has settled.
    void OnEnable() override;
    // Solves the puzzle without playing it; the skip popup calls it after charging.
    virtual void Skip();
    // The base only plays the reset sound; puzzles that can be reset put their pieces back instead.
    virtual void ResetPuzzle();

    PuzzleIDData* PUZZLE_DATA() const { return _puzzleData; }
    bool IS_ALLOW_SKIP() const;
    bool IS_ALLOW_RESET() const;
    bool UNLOCKED() const { return isUnlocked; }
    // Only false -> true acts: log, schedule SetFinish, store the id in the chapter record, post
    // `unlocked`, play the unlock sound.
    void UNLOCKED(bool value);

    void AddCamera(engine::Camera* camera) { thisRoomCamera = camera; }
    void PlaySoundHitToObj();
    void PlaySoundReset();
    // Where the editor keeps the puzzle's id asset; nothing reads it at run time.
    std::string GetDataPath() const;
    void CreateMyScriptableObject() {}

    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
