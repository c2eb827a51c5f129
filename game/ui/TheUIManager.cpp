/*
 * Shows and hides popups by id, using a registry of known popups and a separate list of the ones
 * on show, whose last entry is what the back key closes. Showing acts at once, while hiding runs
 * as a routine that waits, deactivates the popup, unlists it and posts an event. Both events make
 * the manager recompute its cached _isShowing. It also keeps the canvas on the current camera and
 * repeats an internet check. The loading popup stays outside the showing list and the general
 * IsShowing test.
 */
#include "game/ui/TheUIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/ui/Loading.h"
#include "game/ui/Popup.h"
#include "game/ui/UiState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheUIManager);

const char* TheUIManager::NameOf(POP_UP _popup) {
    const std::string* name = engine::EnumInfoOf<POP_UP>().NameOf(static_cast<int>(_popup));
    return name ? name->c_str() : "?";
}

// A linear search in which empty references are skipped and the first popup with the id wins, so a
// second one with the same id is never reached by id.
Popup* TheUIManager::FindPopup(POP_UP _popup) const {
    for (const auto& ref : LIST_POP_UP)
        if (Popup* popup = ref.get(); popup && popup->ePopup == _popup) return popup;
    return nullptr;
}

// Does nothing when the popup is not listed, so callers need not check first.
void TheUIManager::Unlist(const Popup* popup) {
    auto it = std::find_if(LIST_SHOWING_POPUP.begin(), LIST_SHOWING_POPUP.end(),
                           [popup](const engine::Ref<Popup>& r) { return r.get() == popup; });
    if (it != LIST_SHOWING_POPUP.end()) LIST_SHOWING_POPUP.erase(it);
}

void TheUIManager::ShowPopup(POP_UP _popup) {
    if (Popup* popup = FindPopup(_popup)) {
        popup->Active(true);
        popup->transform().SetAsLastSibling();  // the last sibling draws in front
        // Showing a popup that is already listed must not add it twice: Unlist removes a single
        // entry, and a leftover would make the back key aim at a hidden popup. The existing entry
        // also keeps its place in the list.
        const bool listed = std::any_of(LIST_SHOWING_POPUP.begin(), LIST_SHOWING_POPUP.end(),
                                        [popup](const engine::Ref<Popup>& r) { return r.get() == popup; });
        if (_popup != POP_UP::loading && !listed) LIST_SHOWING_POPUP.push_back(popup);
    } else {
        engine::Log::Error(std::string("[TheUIManager] no popup is registered for the id ") + NameOf(_popup) +
                           " (" + std::to_string(static_cast<int>(_popup)) + "); nothing is shown");
    }
    // Posted after the popup is switched on, because HandleUpdateShowingStatus reads the popups'
    // actual activity.
    OnShownPoup.Post();
    GameLoop::SetState(GameLoop::STATE::ShowingUI);
}

void TheUIManager::ShowPopup(POP_UP _popup, float _delay) {
    StartRoutine(IeShowPopup(_popup, _delay));
}

engine::Routine TheUIManager::IeShowPopup(POP_UP _popup, float _delay) {
    // The wait uses real time, so a delayed popup still appears while game time is stopped.
    engine::WaitForSecondsRealtime wait{_delay};
    co_await wait;
    ShowPopup(_popup);
}

// Returns without waiting for the hide; callers cannot rely on the popup being off until the
// routine has passed its wait.
void TheUIManager::HidePopup(POP_UP _popup, float fTimeDelay) {
    if (!GetInstance()) return;
    StartRoutine(IeHide(_popup, fTimeDelay));
}

engine::Routine TheUIManager::IeHide(POP_UP _popup, float fTimeDelay) {
    engine::WaitForSecondsRealtime wait{fTimeDelay};
    co_await wait;
    // Looked up after the wait rather than before it, so a popup destroyed during the delay ends
    // the routine instead of leaving a stale pointer.
    Popup* popup = FindPopup(_popup);
    if (!popup) co_return;
    // Deactivation and unlisting come before the event and the state refresh, so both work from
    // the finished change.
    popup->Active(false);
    if (_popup != POP_UP::loading) Unlist(popup);
    Log::Info("Hide popuppppp");
    OnHidedPoup.Post();
    UiState::Refresh();
}

void TheUIManager::HideAllPopup() {
    // Walks a copy because deactivating a popup can run code that changes LIST_POP_UP, which would
    // invalidate the iterators.
    const std::vector<engine::Ref<Popup>> registry = LIST_POP_UP;  // hiding must not upset the walk
    for (const auto& ref : registry) {
        Popup* popup = ref.get();
        // Skips popups that are already off, so only visible ones are deactivated; the loading
        // popup is left as it is.
        if (!popup || popup->ePopup == POP_UP::loading || !popup->gameObject()->activeInHierarchy()) continue;
        popup->Active(false);
        Unlist(popup);
    }
    std::erase_if(LIST_SHOWING_POPUP, [](const engine::Ref<Popup>& r) { return !r; });
    // One event covers the whole batch, and it is posted even when nothing was open.
    OnHidedPoup.Post();
    UiState::Refresh();
}

void TheUIManager::HideFrontPopup() {
    TheUIManager* manager = GetInstance();
    if (!manager) return;
    auto& shown = manager->LIST_SHOWING_POPUP;
    // Dead references have to go before back() is dereferenced below.
    std::erase_if(shown, [](const engine::Ref<Popup>& r) { return !r; });  // popups destroyed meanwhile
    if (shown.empty()) return;
    // The entry stays in the list until the hide routine removes it. For a list of setting, then
    // shop, this hides shop and setting becomes the front one.
    manager->HidePopup(shown.back()->ePopup, 0);
}

// Scans the registry instead of the showing list, so a popup activated by other means counts too.
bool TheUIManager::IsShowing() const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(), [](const engine::Ref<Popup>& r) {
        const Popup* popup = r.get();
        return popup && popup->ePopup != POP_UP::loading && popup->gameObject()->activeInHierarchy();
    });
}

// Unlike the version without an argument, this one also answers for the loading popup.
bool TheUIManager::IsShowing(POP_UP _popup) const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(), [_popup](const engine::Ref<Popup>& r) {
        const Popup* popup = r.get();
        return popup && popup->ePopup == _popup && popup->gameObject()->activeInHierarchy();
    });
}

void TheUIManager::UpdateCameraForUICanvas() {
    // Without a canvas the main camera is not even looked up.
    if (thisCanvas) UpdateCameraForUICanvas(engine::Camera::main());
}

void TheUIManager::UpdateCameraForUICanvas(engine::Camera* _camera) {
    engine::Canvas* canvas = thisCanvas.get();
    if (!canvas) return;
    canvas->worldCamera = _camera;
    canvas->sortingLayerName = kSortingLayer;
    canvas->sortingOrder = kSortingOrder;
}

void TheUIManager::OpenLink(const std::string& _link) {
    engine::Application::OpenURL(_link);
}

// Bypasses ShowPopup, so no event is posted, the game state is not changed and the sibling order
// stays as it was.
void TheUIManager::Showloading() {
    Popup* popup = FindPopup(POP_UP::loading);
    if (!popup) return;
    popup->Active(true);
    if (auto* curtain = dynamic_cast<Loading*>(popup)) curtain->Show(false, Loading::SPEED::fast);
}

engine::Routine TheUIManager::CountFPS(engine::Ref<engine::Text> _text) {
    // Has no exit of its own; it runs until its routine is stopped, as StopAllRoutines does in
    // OnDestroy.
    while (true) {
        co_await _wait01;
        // A frame that took no scaled time (time standing still) has no rate to show.
        const float frame = engine::Time::deltaTime();
        if (frame > 0) {
            // A frame of 0.03 seconds gives 33.33 and is shown as "FPS: 33".
            count = 1 / frame;
            if (engine::Text* text = _text.get())
                text->text = "FPS: " + std::to_string(static_cast<long long>(std::nearbyint(count)));
        }
        co_await _wait05;
    }
}

void TheUIManager::CheckingInternet() {
    StartRoutine(IeCheckInternetStatus());
}

engine::Routine TheUIManager::IeCheckInternetStatus() {
    Log::Info("Internet is checking!");
    // The check runs as a routine of its own, and this one watches eSTATUS to learn when it has
    // ended. A check that never left the checking status would keep this routine waiting.
    StartRoutine(thisInternet.IeChecking());
    engine::WaitWhile stillChecking{[this] { return thisInternet.eSTATUS == Internet::STATUS::checking; }};
    co_await stillChecking;
    if (thisInternet.eSTATUS == Internet::STATUS::no_internet) {
        // The check repeats, so this can run again while the popup is already open; the duplicate
        // test in ShowPopup keeps it listed once.
        if (TheUIManager* manager = GetInstance()) manager->ShowPopup(POP_UP::no_internet);
        Log::Info("no internet");
    } else {
        Log::Info("Internet is ready!");
    }
}

void TheUIManager::Awake() {
    MySingleton<TheUIManager>::Awake();
    // Returning here keeps a copy from surviving scene changes and from starting a second series
    // of checks.
    if (GetInstance() != this) return;  // a later copy: its object is already on its way out
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    thisCanvas = GetComponent<engine::Canvas>();
    // The name is matched as text in ReceiveInvoke, so renaming one without the other would stop
    // the checks.
    InvokeRepeating("CheckingInternet", 2, 10);
}

void TheUIManager::OnEnable() {
    TheEventManager::OnGameEvents.Subscribe<&TheUIManager::HandleOnGameEvent>(this);
    OnShownPoup.Subscribe<&TheUIManager::HandleUpdateShowingStatus>(this);
    OnHidedPoup.Subscribe<&TheUIManager::HandleUpdateShowingStatus>(this);
}

// Mirrors OnEnable one for one; a subscription added there needs its removal here, or the event
// would still call a disabled manager.
void TheUIManager::OnDisable() {
    TheEventManager::OnGameEvents.Unsubscribe<&TheUIManager::HandleOnGameEvent>(this);
    OnShownPoup.Unsubscribe<&TheUIManager::HandleUpdateShowingStatus>(this);
    OnHidedPoup.Unsubscribe<&TheUIManager::HandleUpdateShowingStatus>(this);
}

void TheUIManager::OnDestroy() {
    MySingleton<TheUIManager>::OnDestroy();
    // Ends the endless and waiting routines, which use this object's members after they resume.
    StopAllRoutines();
}

void TheUIManager::Update() {
    // Only the registered manager answers the back key, so a copy waiting to be destroyed closes nothing.
    if (GetInstance() == this && engine::Input::backKeyUp()) HideFrontPopup();
}

void TheUIManager::OnApplicationPause(bool paused) {
    // Acts on going into pause, not on coming back from it.
    if (!paused || GetInstance() != this) return;
    // Under a falling curtain the pause screen would be swept away with its buttons dead; the new scene
    // starts as usual instead.
    if (UiState::IsLoadingScene()) return;
    // A popup that is already open is left alone, so the pause screen does not cover it; a visible
    // loading popup does not count as open here.
    if (!IsShowing()) ShowPopup(POP_UP::setting);
}

bool TheUIManager::ReceiveInvoke(std::string_view method) {
    // False tells the caller that the name is not handled here.
    if (method != "CheckingInternet") return false;
    CheckingInternet();
    return true;
}

void TheUIManager::HandleOnGameEvent(TheEventManager::GAME_EVENTS _event) {
    // A new scene can bring a new main camera, so the canvas is pointed at it again on each scene
    // start.
    if (_event == TheEventManager::GAME_EVENTS::OnSceneStarted) UpdateCameraForUICanvas();
}

void TheUIManager::HandleUpdateShowingStatus() {
    // Recomputed from scratch rather than counted up and down, so repeated or batched events
    // cannot make it drift.
    _isShowing = IsShowing();
}

void TheUIManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheUIManager>::VisitFields(v);
    v("LIST_POP_UP", LIST_POP_UP);
}

}  // namespace game
