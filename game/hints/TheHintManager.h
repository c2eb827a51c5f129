#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "game/foundation/MySingleton.h"

namespace game {

class FindingHintPos;
class HintDataBase;
class Room;
class RoomCameraSwipeMove;
class TheRoomHint;

// The chapter scene's hint manager: follows the current room's chooser, sells its current hint, records
// what was shown and keeps the scene's history. Finding hints are shown in the world by gliding the room
// camera to the marker and highlighting it; every other kind is a picture in the caller's image.
class TheHintManager : public MySingleton<TheHintManager> {
  public:
    ENGINE_TYPE_NAME(TheHintManager)

    enum class HintType : int { finding_hint = 0, using_hint = 1, combining_hint = 2, puzzle_hint = 3 };

    static constexpr float kCameraSpeed = 18.0f;
    static constexpr float kBeforeHighlight = 0.25f;
    static constexpr float kHighlightTime = 1.3f;

    engine::Ref<TheRoomHint> currentRoomHint;
    std::vector<HintDataBase*> shownHints;
    std::vector<engine::Ref<FindingHintPos>> findingHintPositions;
    engine::Ref<engine::GameObject> highlightObject;
    engine::Ref<RoomCameraSwipeMove> movingCamera;
    engine::AudioClip* auEffect = nullptr;

    engine::Event<TheRoomHint*> OnHintRoomActive;
    engine::Event<HintDataBase*> OnHintShown;
    engine::Event<> OnFindingHint;  // never raised
    engine::Event<> OnLoadedHint;
    engine::Event<> OnNoHintAvailable;
    engine::Event<> OnShowHintSuccess;
    engine::Event<> OnShowHintFailed;

    bool IsReadyToShow() const { return _isReadyToShow; }
    void IsReadyToShow(bool value);  // raises OnLoadedHint or OnNoHintAvailable

    HintDataBase* CurrentHint() const;
    int iShownHintsCount() const { return static_cast<int>(shownHints.size()); }

    void ShowHint(engine::Image* uiImage);
    void AddToShownHint(HintDataBase* hint);
    HintDataBase* GetShownHint(int index) const;
    HintDataBase* GetLastShownHint() const;
    void SaveShownHint(HintDataBase* hint);
    void TryShowFindingHint();
    void TryShowImageHint(engine::Image* uiImage);
    engine::Routine PlayFindingHintHighlight(engine::Vector3 hintPos);
    void InitializeRoomHint(Room* room);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void SubscribeToRooms();

    engine::RoutineHandle highlightRoutine{};  // zero while none runs
    bool roomsSubscribed = false;
    bool _isReadyToShow = false;
};

}  // namespace game

ENGINE_ENUM(game::TheHintManager::HintType, {"finding_hint", 0}, {"using_hint", 1}, {"combining_hint", 2},
            {"puzzle_hint", 3})
