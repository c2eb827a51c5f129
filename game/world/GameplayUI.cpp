/*
 * Drives the play screen's buttons from camera, room and password events and from clicks. Camera
 * events maintain LIST_CURRENT_CAMERA, whose members are numbered in order of activation, and the
 * camera in front decides which button group shows. Room and password events decide the reset and
 * skip buttons and which puzzle those buttons act on. Create subscribes to the events and Destroy
 * must undo that, while Start wires the clicks and shows the first group. Leaving a close-up
 * switches its camera off, and the resulting event brings the list and buttons up to date.
 */
#include "game/world/GameplayUI.h"

#include <algorithm>
#include <set>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/Log.h"
#include "game/hints/TheHintManager.h"
#include "game/hints/TheUIHintManager.h"
#include "game/puzzles/Password.h"
#include "game/ui/SkipPuzzle.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/audio/TheAudioManager.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"

namespace game {

namespace {
using KIND = CameraController::KIND_OF_CAMERA;
using SOUND = TheAudioManager::SoundManager::SOUND;

void Play(SOUND sound) {
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.PlaySound(sound);
}

void AskForGameplayInterstitial() {
    if (TheAdsManager* ads = TheAdsManager::Instance()) ads->ShowInterstitialAdsWithGameplayCountTime();
}

// A missing group is skipped, so the other groups in ShowUIFor are still switched.
void ShowGroup(const engine::Ref<CanvasGroupController>& group, bool show) {
    if (CanvasGroupController* g = group.get()) show ? g->ShowUI() : g->HideUI();
}

void ShowObject(const engine::Ref<engine::Button>& button, bool show) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(show);
}
}  // namespace

Password* GameplayUI::CURRENT_PASSWORD() const {
    return currentPassword.get();
}

void GameplayUI::CURRENT_PASSWORD(Password* password) {
    currentPassword = password;
}

// The callbacks capture this object, so it must stay alive until Destroy has removed them; the
// tokens are kept for that purpose.
void GameplayUI::Create(engine::Component* host) {
    host_ = host;
    roomToken_ = TheEventManager::OnRoomEvent.Subscribe(
        host, this, [this](TheEventManager::ROOM_EVENT e, Room* room) { HandleOnRoomEvent(e, room); });
    cameraToken_ = TheEventManager::OnCameraEvent.Subscribe(
        host, this, [this](TheEventManager::CAMERA e, CameraController* c) { HandleOnCameraEvent(e, c); });
    passwordToken_ = TheEventManager::OnPasswordEvent.Subscribe(
        host, this, [this](TheEventManager::PASSWORD_EVENTS e, Password* p) { HandleOnPasswordEvent(e, p); });
}

void GameplayUI::Destroy() {
    TheEventManager::OnRoomEvent.Unsubscribe(roomToken_);
    TheEventManager::OnPasswordEvent.Unsubscribe(passwordToken_);
    TheEventManager::OnCameraEvent.Unsubscribe(cameraToken_);
    roomToken_ = cameraToken_ = passwordToken_ = 0;
}

void GameplayUI::Start() {
    engine::Component* host = host_.get();
    // The buttons share one handler, SetButton, which tells them apart by pointer. Unset fields
    // are skipped.
    for (const engine::Ref<engine::Button>* field :
         {&buSetting, &buHint, &buExitFromRoomPuzzle, &buExitFromItemCamera, &buSkipPuzzle, &buResetPuzzle}) {
        engine::Button* button = field->get();
        if (!button) continue;
        // The callback holds a Ref rather than the raw pointer, and SetButton returns at once if
        // that Ref reads as null.
        engine::Ref<engine::Button> clicked = button;
        button->onClick.Subscribe(host, this, [this, clicked] { SetButton(clicked.get()); });
    }
    // Camera events are ignored until the settling timer has run out, so the first group is chosen
    // directly from the camera of room 0. If a link in this chain is missing, first stays null and
    // the normal room group shows.
    CameraController* first = nullptr;
    if (TheRoomManager* rooms = TheRoomManager::GetInstance())
        if (Room* room = rooms->GetRoom(0))
            if (engine::Camera* camera = room->thisRoomCamera.get())
                first = camera->gameObject()->GetComponent<CameraController>();
    ShowUIFor(first);
}

void GameplayUI::UpdateHintMarker() {
    engine::GameObject* marker = objReadyHintToShow.get();
    if (!marker) return;
    TheHintManager* hints = TheHintManager::GetInstance();
    bool ready = hints && hints->IsReadyToShow();
    // The marker is touched only when its state differs, so repeated calls with the same answer
    // change nothing.
    if (marker->activeSelf() != ready) marker->SetActive(ready);
}

// Shows one group and hides the other two, so at most one is visible after a room, puzzle or
// close-up camera. A null camera counts as a normal room.
void GameplayUI::ShowUIFor(CameraController* camera) {
    KIND kind = camera ? camera->eKIND_OF_CAMERA : KIND::normal_room_camera;
    switch (kind) {
        case KIND::normal_room_camera:
            ShowGroup(UiGroup_NormalRoom, true);
            ShowGroup(UiGroup_PuzzleRoom, false);
            ShowGroup(UiGroup_ZoomeItem, false);
            isMainRoomCameraShowing = true;
            break;
        case KIND::puzzle_room_camera:
            ShowGroup(UiGroup_PuzzleRoom, true);
            ShowGroup(UiGroup_NormalRoom, false);
            ShowGroup(UiGroup_ZoomeItem, false);
            isMainRoomCameraShowing = false;
            break;
        case KIND::zoom_item_camera:
            ShowGroup(UiGroup_ZoomeItem, true);
            ShowGroup(UiGroup_NormalRoom, false);
            ShowGroup(UiGroup_PuzzleRoom, false);
            isMainRoomCameraShowing = false;
            break;
        // These kinds leave the groups and isMainRoomCameraShowing as the previous camera set
        // them.
        case KIND::main_book:
        case KIND::other:
            break;
    }
}

// Erases the first match and changes nothing when there is none, so it can follow a disable event
// that has already removed the camera.
void GameplayUI::RemoveFromStack(const CameraController* camera) {
    auto it = std::find_if(LIST_CURRENT_CAMERA.begin(), LIST_CURRENT_CAMERA.end(),
                           [camera](const engine::Ref<CameraController>& c) { return c.get() == camera; });
    if (it != LIST_CURRENT_CAMERA.end()) LIST_CURRENT_CAMERA.erase(it);
}

CameraController* GameplayUI::GetMaxValueZoomCameraInList() const {
    CameraController* best = nullptr;
    for (const engine::Ref<CameraController>& ref : LIST_CURRENT_CAMERA) {
        CameraController* c = ref.get();
        if (!c || c->eKIND_OF_CAMERA != KIND::zoom_item_camera) continue;
        // The highest value is the close-up activated last: of 4 and 7, the one with 7 is
        // returned.
        if (!best || c->iVALUE_CAMERA() > best->iVALUE_CAMERA()) best = c;
    }
    return best;
}

// A close-up wins over the other kinds whatever their values: with a room camera at 5 and a
// close-up at 3, the close-up is returned. Without a close-up the highest value wins, and >= gives
// a tie to the later entry. Null means that no listed camera is alive.
CameraController* GameplayUI::CameraInFront() const {
    if (CameraController* zoom = GetMaxValueZoomCameraInList()) return zoom;
    CameraController* best = nullptr;
    for (const engine::Ref<CameraController>& ref : LIST_CURRENT_CAMERA) {
        CameraController* c = ref.get();
        if (c && (!best || c->iVALUE_CAMERA() >= best->iVALUE_CAMERA())) best = c;
    }
    return best;
}

// Unlike the searches above, this one changes the list: dead or inactive entries are dropped from
// the end until an active one is found. Entries further in are not checked.
CameraController* GameplayUI::GetLastCameraInList() {
    while (!LIST_CURRENT_CAMERA.empty()) {
        CameraController* last = LIST_CURRENT_CAMERA.back().get();
        if (last && last->gameObject()->activeInHierarchy()) return last;
        LIST_CURRENT_CAMERA.pop_back();
    }
    return nullptr;
}

void GameplayUI::ExitCurrentZoomCamera() {
    CameraController* zoom = GetMaxValueZoomCameraInList();
    if (!zoom) {
        Log::Info("Khong tim thay camera GetMaxValueZoomCameraInList");
        return;
    }
    // Switching the camera off runs event handlers, so it is held by a Ref and read again
    // afterwards.
    engine::Ref<CameraController> keep = zoom;
    zoom->IS_ACTIVE(false);
    // Usually the disable event has already removed the camera; this call covers a switch-off that
    // posts no event.
    RemoveFromStack(keep.get());
    if (CameraController* c = keep.get()) Log::Info(c->gameObject()->name() + " Exit zoom-camera");
}

void GameplayUI::HideAllItemZoomCamera() {
    // Each listed close-up is visited once: one that does not leave the stack when switched off (already
    // inactive, or switched off during the first second) must not keep the scan going for ever.
    std::set<const CameraController*> visited;
    // The scan starts again from the front after each switch-off, because the disable event erases
    // from the list and would invalidate an iterator still in use.
    for (;;) {
        CameraController* next = nullptr;
        for (const engine::Ref<CameraController>& ref : LIST_CURRENT_CAMERA) {
            CameraController* c = ref.get();
            if (c && c->eKIND_OF_CAMERA == KIND::zoom_item_camera && !visited.count(c)) {
                next = c;
                break;
            }
        }
        if (!next) return;
        visited.insert(next);
        next->IS_ACTIVE(false);
    }
}

void GameplayUI::HandleOnCameraEvent(TheEventManager::CAMERA e, CameraController* camera) {
    auto* gameplay = dynamic_cast<MainCode_Gameplay*>(host_.get());
    if (!gameplay || !gameplay->thisCountTime.isInGame || !camera) return;
    if (e == TheEventManager::CAMERA::active) {
        // Each accepted activation takes the next number, so comparing values compares recency.
        // With the counter at 7 this camera gets 8, and a camera that is switched on again gets a
        // new, higher number.
        ++MainCode_Gameplay::iGlobalValueCamera;
        camera->iVALUE_CAMERA(MainCode_Gameplay::iGlobalValueCamera);
        LIST_CURRENT_CAMERA.emplace_back(camera);
        ShowUIFor(camera);
        return;
    }
    // The camera must leave the list before the front one is chosen, or it could be chosen again.
    // With a normal room at 3 and a close-up at 4, closing the close-up brings back the room's
    // buttons. An empty list gives null and so the normal room group, which suits a starting room
    // whose camera was never listed.
    RemoveFromStack(camera);
    ShowUIFor(CameraInFront());
}

void GameplayUI::HandleOnRoomEvent(TheEventManager::ROOM_EVENT e, Room* room) {
    // Other events and other kinds of room leave both buttons as they are.
    if (e != TheEventManager::ROOM_EVENT::RoomLoaded || !engine::GameObject::IsExactly<PuzzleRoom>(room))
        return;
    ShowPuzzleButtons(room->gameObject()->GetComponent<Password>());
}

// A null password hides both buttons, as for a puzzle room without a Password on its object.
void GameplayUI::ShowPuzzleButtons(const Password* password) {
    ShowObject(buResetPuzzle, password && password->IS_ALLOW_RESET());
    ShowObject(buSkipPuzzle, password && password->IS_ALLOW_SKIP());
}

void GameplayUI::HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e, Password* password) {
    // Unlocking does not clear this, so the skip and reset buttons refer to the puzzle activated
    // last.
    if (e == TheEventManager::PASSWORD_EVENTS::actived) currentPassword = password;
    if (e != TheEventManager::PASSWORD_EVENTS::unlocked || !password) return;
    // A puzzle solved in front of the player loses its reset at once, not at the next room load: a reset of
    // a solved board would empty it or undo its look while it stays solved.
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    Room* room = rooms ? rooms->CURRENT_ROOM() : nullptr;
    // An unlock changes the buttons only if the puzzle sits on the current room's own object; one
    // elsewhere must not affect what is on screen.
    if (room && engine::GameObject::IsExactly<PuzzleRoom>(room) &&
        room->gameObject()->GetComponent<Password>() == password)
        ShowPuzzleButtons(password);
}

void GameplayUI::SetButton(engine::Button* button) {
    // An unset button field also reads as null, so without this return a null click would match
    // the first unset field below.
    if (!button) return;
    if (button == buSetting.get()) {
        if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::setting);
        Play(SOUND::ui_click);
    } else if (button == buHint.get()) {
        if (TheUIHintManager* panel = TheUIHintManager::GetInstance())
            panel->IsActive(true);
        else
            Log::Info("GameplayUI: no hint panel in this scene");
        Play(SOUND::ui_click);
    } else if (button == buExitFromItemCamera.get()) {
        ExitCurrentZoomCamera();
        Play(SOUND::sfx_active_camera);
        AskForGameplayInterstitial();
    } else if (button == buExitFromRoomPuzzle.get()) {
        Play(SOUND::ui_back);
        // Without a room manager or a current room the move back is skipped, but the sound and the
        // interstitial request still go ahead.
        if (TheRoomManager* rooms = TheRoomManager::GetInstance())
            if (Room* current = rooms->CURRENT_ROOM()) current->BackToPreviousRoom();
        AskForGameplayInterstitial();
    } else if (button == buSkipPuzzle.get()) {
        if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::skip_puzzle);
        // Hands the popup the puzzle activated last, which is null if none has been activated.
        if (SkipPuzzle* skip = SkipPuzzle::Instance()) skip->thisPasswordToSkip = currentPassword;
        Play(SOUND::ui_click);
    } else if (button == buResetPuzzle.get()) {
        if (Password* password = currentPassword.get()) password->ResetPuzzle();
        Play(SOUND::ui_click);
    }
}

// Only the authored references are visited; the camera list, current puzzle, host and event tokens
// are built while the scene runs.
void GameplayUI::VisitFields(engine::FieldVisitor& v) {
    v("buSetting", buSetting);
    v("buHint", buHint);
    v("buExitFromItemCamera", buExitFromItemCamera);
    v("buExitFromRoomPuzzle", buExitFromRoomPuzzle);
    v("buSkipPuzzle", buSkipPuzzle);
    v("buResetPuzzle", buResetPuzzle);
    v("objReadyHintToShow", objReadyHintToShow);
    v("UiGroup_NormalRoom", UiGroup_NormalRoom);
    v("UiGroup_PuzzleRoom", UiGroup_PuzzleRoom);
    v("UiGroup_ZoomeItem", UiGroup_ZoomeItem);
}

}  // namespace game
