/*
 * Ties a room to one Password and leaves the room when that puzzle is unlocked. OnPasswordEvent is
 * static and so shared between rooms, which is why the handler compares the sender with its own
 * puzzle before it acts. The way back is Room's BackToPreviousRoom, which does nothing while
 * roomPreviousRoom is empty.
 */
#include "game/world/PuzzleRoom.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Log.h"
#include "game/puzzles/Password.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PuzzleRoom);

Password* PuzzleRoom::thisPassword() const {
    return _password.get();
}

void PuzzleRoom::thisPassword(Password* password) {
    _password = password;
}

void PuzzleRoom::AutoGetPassword() {
    // A failed search also clears an earlier _password, since the result is stored before it is
    // checked.
    _password = gameObject()->GetComponent<Password>();
    Password* password = _password.get();
    if (!password) {
        Log::Info(gameObject()->name() + ": Password is null!");
        return;
    }
    password->thisRoomCamera = thisRoomCamera;
}

void PuzzleRoom::OnEnable() {
    TheEventManager::OnPasswordEvent.Subscribe<&PuzzleRoom::HandleOnPasswordEvent>(this);
}

void PuzzleRoom::OnDisable() {
    TheEventManager::OnPasswordEvent.Unsubscribe<&PuzzleRoom::HandleOnPasswordEvent>(this);
}

void PuzzleRoom::HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e, Password* password) {
    if (e != TheEventManager::PASSWORD_EVENTS::unlocked) return;
    Password* own = _password.get();
    if (!own || own != password || !own->isAutoTurnBackPreviousRoomAfterFinish) return;
    BackToPreviousRoom();
}

void PuzzleRoom::VisitFields(engine::FieldVisitor& v) {
    Room::VisitFields(v);
    v("_password", _password);
}

}  // namespace game
