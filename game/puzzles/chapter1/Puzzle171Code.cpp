/*
 * Runs a puzzle of lighting lamps in the right order. Once the socket is complete, a click lights
 * a dark lamp and hands its place in the list to the rules, which return the new progress and an
 * outcome: a wrong one schedules a reset, a solved one leads to the unlock. Progress, the wrong
 * mark and the pending reset belong to one attempt and are cleared together in PutOutAllLights.
 */
#include "game/puzzles/chapter1/Puzzle171Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/puzzles/GameplayClock.h"
#include "game/puzzles/chapter1/Puzzle171Rules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle171Code);

// The list order is the solution, so a lamp's index is its turn; -1 means the lamp is not listed.
// The lamp must not be null, as null would match an empty entry.
int Puzzle171Code::PositionOf(const Closet* lamp) const {
    for (size_t i = 0; i < LIST_CORRECT_LIGHT.size(); ++i)
        if (LIST_CORRECT_LIGHT[i].get() == lamp) return static_cast<int>(i);
    return -1;
}

void Puzzle171Code::SetAllLights(bool lit) {
    for (const auto& ref : LIST_CORRECT_LIGHT)
        if (Closet* lamp = ref.get()) lamp->Open(lit);
}

void Puzzle171Code::Clicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running || UNLOCKED()) return;
    ItemPartManager* socket = thisItemManaager.get();
    if (!socket || !socket->isComplete()) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* hit = thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    Closet* lamp = hit ? hit->GetComponent<Closet>() : nullptr;
    // A lit lamp is ignored, so no lamp takes two turns in one attempt.
    if (!lamp || lamp->isOpening()) return;

    // The lamp lights before it is judged, so a wrong one stays visible until the delayed reset.
    lamp->Open(true);
    const int count = static_cast<int>(LIST_CORRECT_LIGHT.size());
    Puzzle171Rules::Step step = Puzzle171Rules::LightLamp(iIndex, PositionOf(lamp), count, isWrongAttempt);
    iIndex = step.iIndex;
    PlaySoundHitToObj();
    if (step.outcome == Puzzle171Rules::Outcome::Wrong) {
        // Clicks are still accepted until the reset comes, so the mark is kept and passed to the
        // rules with each of them.
        isWrongAttempt = true;
        // One pending reset is enough: a second one would put out lamps of the next attempt.
        if (!IsInvoking("ResetAllLight")) Invoke("ResetAllLight", kResetDelay);
    } else if (step.outcome == Puzzle171Rules::Outcome::Solved) {
        CheckFinish();
    }
}

void Puzzle171Code::CheckFinish() {
    if (!Puzzle171Rules::IsOrderComplete(iIndex, static_cast<int>(LIST_CORRECT_LIGHT.size()), isWrongAttempt))
        return;
    UNLOCKED(true);
}

void Puzzle171Code::ResetAllLight() {
    PutOutAllLights();
    PlaySoundReset();
}

void Puzzle171Code::PutOutAllLights() {
    // An entry into the room can come while a reset is still pending; left alone, that reset would
    // cut into the new attempt.
    CancelInvoke("ResetAllLight");
    iIndex = -1;
    isWrongAttempt = false;
    SetAllLights(false);
}

// Lights every lamp, gives control back for kFlashTime, then puts them out. It leaves iIndex
// alone, so the flash is not taken as progress.
engine::Routine Puzzle171Code::IeAnimationLight() {
    SetAllLights(true);
    engine::WaitForSeconds wait{kFlashTime};
    co_await wait;
    SetAllLights(false);
}

void Puzzle171Code::HandleOnCollectFinished() {
    StartRoutine(IeAnimationLight());
}

void Puzzle171Code::OnEnable() {
    Password::OnEnable();
    // The chapter switches its rooms off and on while it builds: only an entry during play is heard.
    if (GameplayClock::IsInGame())
        ResetAllLight();
    else
        PutOutAllLights();
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Subscribe<&Puzzle171Code::Clicked>(this);
    if (ItemPartManager* socket = thisItemManaager.get())
        socket->OnCollectFinished.Subscribe<&Puzzle171Code::HandleOnCollectFinished>(this);
    else
        Log::Info(gameObject()->name() + ": the lamp puzzle has no socket, its lamps never light");
}

void Puzzle171Code::OnDisable() {
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Unsubscribe<&Puzzle171Code::Clicked>(this);
    if (ItemPartManager* socket = thisItemManaager.get())
        socket->OnCollectFinished.Unsubscribe<&Puzzle171Code::HandleOnCollectFinished>(this);
}

// Delayed calls arrive by name, so this text must match the one given to Invoke, IsInvoking and
// CancelInvoke. Other names go on to the base class, which may have delayed calls of its own.
bool Puzzle171Code::ReceiveInvoke(std::string_view method) {
    if (method == "ResetAllLight") {
        ResetAllLight();
        return true;
    }
    return Password::ReceiveInvoke(method);
}

void Puzzle171Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("thisItemManaager", thisItemManaager);
    v("thisSwipeDetection", thisSwipeDetection);
    v("LIST_CORRECT_LIGHT", LIST_CORRECT_LIGHT);
}

}  // namespace game
