/*
 * Switches a room's object on and off, announces the room when it is switched on, and forwards the
 * way back to the room manager. Awake stores the object that IS_ACTIVE(bool) later switches, so
 * Awake has to come first. BackToPreviousRoom only asks for a load; the manager does the
 * switching.
 */
#include "game/world/Room.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/audio/TheAudioManager.h"
#include "game/world/TheRoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Room);

void Room::Awake() {
    thisObj = gameObject();
}

bool Room::IS_ACTIVE() const {
    return gameObject()->activeInHierarchy();
}

void Room::IS_ACTIVE(bool value) {
    // Activation comes before the event, so RoomLoaded listeners run after the room's object has
    // been switched on.
    if (engine::GameObject* obj = thisObj.get()) obj->SetActive(value);
    if (!value) return;
    TheEventManager::TriggerRoomEvent(TheEventManager::ROOM_EVENT::RoomLoaded, this);
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.PlayOneShot(auActive, 1.f);
    Log::Info("sound");
}

engine::Vector2 Room::vPOS() const {
    engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void Room::BackToPreviousRoom() {
    Room* previous = roomPreviousRoom.get();
    if (!previous) return;
    if (TheRoomManager* manager = TheRoomManager::GetInstance()) manager->Load(previous);
}

void Room::AddCamera() {
    engine::Transform& self = transform();
    // Grandchildren are not searched, and when no direct child has a camera thisRoomCamera keeps
    // its value.
    for (int i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.GetChild(i)->gameObject();
        if (engine::Camera* camera = child->GetComponent<engine::Camera>()) {
            thisRoomCamera = camera;
            return;
        }
    }
}

void Room::VisitFields(engine::FieldVisitor& v) {
    v("eKindOfRoom", eKindOfRoom);
    v("isSetFaderInOut", isSetFaderInOut);
    v("thisRoomCamera", thisRoomCamera);
    v("auActive", auActive);
    v("roomPreviousRoom", roomPreviousRoom);
}

}  // namespace game
