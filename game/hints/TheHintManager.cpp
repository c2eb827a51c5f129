/*
 * Delivers the current room's hint and reports the outcome through events. A newly loaded room
 * supplies the chooser and the camera; the chooser then sets the ready flag through IsReadyToShow.
 * ShowHint records the hint, starts its display and posts OnHintShown, which is the chooser's cue
 * to pick the next one. The history in shownHints belongs to this object, while the ids go into
 * the chapter record.
 */
#include "game/hints/TheHintManager.h"

#include <algorithm>
#include <exception>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/hints/FindingHint.h"
#include "game/hints/FindingHintPos.h"
#include "game/hints/HintDataBase.h"
#include "game/hints/TheRoomHint.h"
#include "game/ui/UiSound.h"
#include "game/world/Room.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "game/world/TheRoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheHintManager);

// The event is raised on each call, even if the flag keeps its value, because one ready hint can
// replace another and the displayed price must follow.
void TheHintManager::IsReadyToShow(bool value) {
    _isReadyToShow = value;
    if (value)
        OnLoadedHint.Post();
    else
        OnNoHintAvailable.Post();
}

HintDataBase* TheHintManager::CurrentHint() const {
    TheRoomHint* chooser = currentRoomHint.get();
    return chooser ? chooser->CurrentHint() : nullptr;
}

void TheHintManager::AddToShownHint(HintDataBase* hint) {
    // Finding hints stay out of the history. A hint already in it keeps its first position.
    if (!hint || dynamic_cast<FindingHint*>(hint)) return;
    if (std::find(shownHints.begin(), shownHints.end(), hint) != shownHints.end()) return;
    shownHints.push_back(hint);
}

HintDataBase* TheHintManager::GetShownHint(int index) const {
    if (shownHints.empty()) return nullptr;
    const int last = static_cast<int>(shownHints.size()) - 1;
    // Out-of-range indexes go to the nearest end: with three entries, -1 gives the first and 9 the
    // last.
    return shownHints[static_cast<size_t>(std::clamp(index, 0, last))];
}

HintDataBase* TheHintManager::GetLastShownHint() const {
    return shownHints.empty() ? nullptr : shownHints.back();
}

void TheHintManager::SaveShownHint(HintDataBase* hint) {
    // The history is updated before the checks below, so a hint with an empty id still enters it
    // but is not written to the record. For a finding hint it is the reverse: its id is recorded
    // though the history refuses it.
    AddToShownHint(hint);
    TheDataManager* data = TheDataManager::GetInstance();
    if (!data || !hint || hint->strID().empty()) return;
    if (std::shared_ptr<ChapterData> record = data->GetChapterData(data->eCurrentChapter))
        record->thisTheShowedHint.Add(hint->strID());
}

void TheHintManager::ShowHint(engine::Image* uiImage) {
    HintDataBase* hint = CurrentHint();
    // The flag alone is not enough: the room's chooser may have changed since it was set, leaving
    // no current hint.
    if (!_isReadyToShow || !hint) {
        Log::Info("[HintManager] No hint ready to show!");
        OnNoHintAvailable.Post();
        return;
    }
    try {
        Log::Info(hint->strID());
        // Must come before OnHintShown: the chooser answers that event by picking again, and it
        // skips using, combining and puzzle hints by their recorded ids.
        SaveShownHint(hint);
        if (dynamic_cast<FindingHint*>(hint))
            TryShowFindingHint();
        else
            TryShowImageHint(uiImage);
        // Posted last because the chooser replaces its current hint in response, and both display
        // paths read CurrentHint again.
        OnHintShown.Post(hint);
    } catch (const std::exception& error) {
        Log::Info(std::string("[HintManager] Error showing hint: ") + error.what());
        OnShowHintFailed.Post();
    }
}

void TheHintManager::TryShowImageHint(engine::Image* uiImage) {
    if (!uiImage) {
        Log::Info("[HintManager] UI Image not assigned!");
        OnShowHintFailed.Post();
        return;
    }
    HintDataBase* hint = CurrentHint();
    uiImage->sprite = hint ? hint->GetSprite() : nullptr;
    OnShowHintSuccess.Post();
}

void TheHintManager::TryShowFindingHint() {
    HintDataBase* hint = CurrentHint();
    FindingHintPos* marker = nullptr;
    for (const engine::Ref<FindingHintPos>& pos : findingHintPositions) {
        FindingHintPos* p = pos.get();
        // The first marker that refers to the current hint wins; unset markers are passed over.
        if (p && hint && p->FindingHint() == hint) {
            marker = p;
            break;
        }
    }
    if (!marker) {
        Log::Info("[HintManager] No FindingHintPos found!");
        OnShowHintFailed.Post();
        return;
    }
    // An earlier highlight is stopped first, so two routines do not move the camera and the
    // highlight object at the same time.
    if (highlightRoutine) StopRoutine(highlightRoutine);
    highlightRoutine = StartRoutine(PlayFindingHintHighlight(marker->vPOS()));
}

engine::Routine TheHintManager::PlayFindingHintHighlight(engine::Vector3 hintPos) {
    // The routine keeps its own reference, so a room change that replaces movingCamera cannot send
    // the return move to another room's camera.
    engine::Ref<RoomCameraSwipeMove> camera = movingCamera;
    if (!camera) {
        Log::Info("[HintManager] Missing RoomCameraSwipeMove!");
        OnShowHintFailed.Post();
        co_return;
    }
    camera->MoveHorizontalTo(hintPos, kCameraSpeed);
    // The wait also ends when the camera reference becomes empty.
    engine::WaitWhile gliding{[camera] { return camera && camera->isMoving; }};
    co_await gliding;
    engine::WaitForSeconds settle{kBeforeHighlight};
    co_await settle;

    engine::GameObject* highlight = highlightObject.get();
    engine::ParticleSystem* particles =
        highlight ? highlight->GetComponent<engine::ParticleSystem>() : nullptr;
    if (highlight) {
        highlight->transform().position(hintPos);
        highlight->SetActive(true);
        if (particles) particles->Play();
    }
    UiSound::PlayOneShot(auEffect, 1.0f);
    engine::WaitForSeconds shine{kHighlightTime};
    co_await shine;

    // The highlight object may have been destroyed during the wait, so both pointers are fetched
    // again from the reference.
    highlight = highlightObject.get();
    particles = highlight ? highlight->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles) particles->Stop();
    if (highlight) highlight->SetActive(false);
    if (RoomCameraSwipeMove* back = camera.get()) back->MoveToPrePos();
    // Cleared so that the next finding hint does not try to stop a finished routine.
    highlightRoutine = {};
}

void TheHintManager::InitializeRoomHint(Room* room) {
    // A null room leaves the previous chooser and camera in place.
    if (!room) return;
    engine::GameObject* object = room->gameObject();
    currentRoomHint = object->GetComponent<TheRoomHint>();
    movingCamera = object->GetComponent<RoomCameraSwipeMove>();
    // Posted after both references are set, so a listener that reads CurrentHint already sees the
    // new room.
    OnHintRoomActive.Post(currentRoomHint.get());
}

void TheHintManager::OnEnable() {
    SubscribeToRooms();
}

// A room manager placed after this object in the scene is not active yet when this one is enabled; it is by
// the start step, which still comes before the room manager opens the first room.
void TheHintManager::Start() {
    if (!roomsSubscribed) SubscribeToRooms();
}

void TheHintManager::SubscribeToRooms() {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    if (!rooms) return;
    rooms->OnLoadedNewRoom.Subscribe<&TheHintManager::InitializeRoomHint>(this);
    // Set only once a room manager was found; Start uses it to retry without subscribing twice.
    roomsSubscribed = true;
}

void TheHintManager::OnDisable() {
    if (TheRoomManager* rooms = TheRoomManager::GetInstance())
        rooms->OnLoadedNewRoom.Unsubscribe<&TheHintManager::InitializeRoomHint>(this);
    roomsSubscribed = false;
}

void TheHintManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheHintManager>::VisitFields(v);
    v("findingHintPositions", findingHintPositions);
    v("highlightObject", highlightObject);
    v("auEffect", auEffect);
}

}  // namespace game
