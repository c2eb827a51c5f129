/*
 * Keeps a closet's look equal to a puzzle's solved state. The unlocked event does not touch the
 * closet directly: it schedules UpdateClosetState by name, ReceiveInvoke turns that name back into
 * the call, and the puzzle is asked again at that time.
 */
#include "game/world/hotspots/ClosetWithPasswordTracking.h"

namespace game {

namespace {
constexpr float kUpdateDelay = 0.5f;
}

void ClosetWithPasswordTracking::UpdateClosetState() {
    Closet* closet = thisFinalCloset.get();
    Password* password = thisPassword.get();
    if (closet && password) closet->Open(password->UNLOCKED(), false);
}

void ClosetWithPasswordTracking::Awake() {
    TheEventManager::OnPasswordEvent.Subscribe<&ClosetWithPasswordTracking::HandleOnPasswordEvent>(this);
}

void ClosetWithPasswordTracking::OnDestroy() {
    // Must mirror the subscription in Awake, or the event would keep pointing at a destroyed
    // component.
    TheEventManager::OnPasswordEvent.Unsubscribe<&ClosetWithPasswordTracking::HandleOnPasswordEvent>(this);
}

void ClosetWithPasswordTracking::HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e,
                                                       Password* password) {
    // The event carries the puzzle it is about, so other puzzles are filtered out here. The null
    // test keeps an unset thisPassword from matching an event without a puzzle.
    if (e == TheEventManager::PASSWORD_EVENTS::unlocked && password && password == thisPassword.get())
        Invoke("UpdateClosetState", kUpdateDelay);
}

bool ClosetWithPasswordTracking::ReceiveInvoke(std::string_view method) {
    // The text must stay equal to the one given to Invoke, or the delayed update is never run.
    if (method != "UpdateClosetState") return false;
    UpdateClosetState();
    return true;
}

void ClosetWithPasswordTracking::VisitFields(engine::FieldVisitor& v) {
    v("thisPassword", thisPassword);
    v("thisFinalCloset", thisFinalCloset);
}

ENGINE_REGISTER_COMPONENT(ClosetWithPasswordTracking);

}  // namespace game
