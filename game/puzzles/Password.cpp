/*
 * Carries a puzzle from its stored state to its solved look. Awake loads the solved flag from the
 * id asset; a derived CheckFinish or Skip then goes through UNLOCKED(true), which saves the flag,
 * tells the listeners and schedules SetFinish. The delayed call comes back by name through
 * ReceiveInvoke. OnEnable and ResetPuzzle stay quiet until GameplayClock reports the scene as
 * settled.
 */
#include "game/puzzles/Password.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/puzzles/GameplayClock.h"
#include "game/services/TheAnalyticsManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Password);

namespace {
bool IsDebugMode() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data && data->eMODE() == TheDataManager::MODE::debug;
}

std::string ObjectName(const engine::Component& c) {
    return c.gameObject() ? c.gameObject()->name() : std::string("?");
}
}  // namespace

void Password::Awake() {
    thisRaycastClicker = RaycastClicker{};
    if (!_puzzleData) {
        // Without its id the puzzle cannot be stored: it plays unsolved, and a solve lasts this scene only.
        Log::Info(ObjectName(*this) + ": Password has no puzzle id");
        isUnlocked = false;
        return;
    }
    // Assigned directly, not through UNLOCKED, so loading a puzzle solved earlier posts no event,
    // plays no sound and schedules no SetFinish.
    isUnlocked = _puzzleData->isUnlocked();
}

void Password::OnEnable() {
    if (GameplayClock::IsInGame())
        TheEventManager::PostOnPasswordEvent(TheEventManager::PASSWORD_EVENTS::actived, this);
}

void Password::Skip() {
    UiSound::Play(UiSound::SOUND::ui_click);
    UNLOCKED(true);
    if (!_puzzleData) return;
    if (TheAnalyticsManager* analytics = TheAnalyticsManager::GetInstance())
        analytics->LogPuzzleSkip(_puzzleData->strPUZZLE_ID());
}

void Password::ResetPuzzle() {
    if (GameplayClock::IsInGame()) UiSound::PlayOneShot(auReset, 1);
}

bool Password::IS_ALLOW_SKIP() const {
    return IsDebugMode() || isAllowSkip;
}

bool Password::IS_ALLOW_RESET() const {
    // Outside debug mode a solved puzzle refuses reset even with isAllowReset set.
    return IsDebugMode() || (!isUnlocked && isAllowReset);
}

void Password::UNLOCKED(bool value) {
    // A repeated UNLOCKED(true) stops here, and false can never lock the puzzle again.
    if (!value || value == isUnlocked) return;
    Log::Info("UNLOCKED");
    Invoke("SetFinish", 1.0f);
    // Set before the event is posted, so a listener that asks UNLOCKED() already sees the puzzle
    // as solved.
    isUnlocked = true;
    if (_puzzleData) _puzzleData->isUnlocked(true);
    TheEventManager::PostOnPasswordEvent(TheEventManager::PASSWORD_EVENTS::unlocked, this);
    UiSound::PlayOneShot(auUnlock, 1);
}

void Password::PlaySoundHitToObj() {
    UiSound::PlayOneShot(auHitToObj, 1);
}

void Password::PlaySoundReset() {
    UiSound::PlayOneShot(auReset, 1);
}

std::string Password::GetDataPath() const {
    return "Assets/Resources/PuzzleID/" + ObjectName(*this) + ".asset";
}

bool Password::ReceiveInvoke(std::string_view method) {
    // This name must equal the one UNLOCKED passes to Invoke, or SetFinish would not run.
    if (method != "SetFinish") return false;
    SetFinish();
    return true;
}

void Password::VisitFields(engine::FieldVisitor& v) {
    v("_puzzleData", _puzzleData);
    v("isAllowSkip", isAllowSkip);
    v("isAllowReset", isAllowReset);
    v("isAutoTurnBackPreviousRoomAfterFinish", isAutoTurnBackPreviousRoomAfterFinish);
    v("thisRoomCamera", thisRoomCamera);
    v("auUnlock", auUnlock);
    v("auReset", auReset);
    v("auHitToObj", auHitToObj);
}

}  // namespace game
