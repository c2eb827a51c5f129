/*
 * Defines the bus's static channels and the functions that post to them. Each posting function
 * first asserts that it runs on the main thread, then hands its arguments straight to its channel.
 * A file-level initializer registers Reset with engine::StaticReset.
 */
#include "game/foundation/TheEventManager.h"

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"

namespace game {

engine::Event<TheEventManager::GAME_EVENTS> TheEventManager::OnGameEvents;
engine::Event<TheEventManager::ROOM_EVENT, Room*> TheEventManager::OnRoomEvent;
engine::Event<TheEventManager::PASSWORD_EVENTS, Password*> TheEventManager::OnPasswordEvent;
engine::Event<TheEventManager::COLLECTION_ITEM_EVENTS, CollectionItemData*> TheEventManager::OnCollectionItem;
engine::Event<TheEventManager::CAMERA, CameraController*> TheEventManager::OnCameraEvent;

namespace {
// The comma expression runs Register while statics are initialized and then yields true; the bool
// exists to make that call happen.
const bool g_registered = (engine::StaticReset::Register([] { TheEventManager::Reset(); }), true);
}

void TheEventManager::TriggerGameEvents(GAME_EVENTS e) {
    engine::AssertMainThread("TheEventManager");
    OnGameEvents.Post(e);
}
void TheEventManager::TriggerRoomEvent(ROOM_EVENT e, Room* room) {
    engine::AssertMainThread("TheEventManager");
    OnRoomEvent.Post(e, room);
}
void TheEventManager::PostOnPasswordEvent(PASSWORD_EVENTS e, Password* password) {
    engine::AssertMainThread("TheEventManager");
    OnPasswordEvent.Post(e, password);
}
void TheEventManager::PostCollectionItemEvent(COLLECTION_ITEM_EVENTS e, CollectionItemData* item) {
    engine::AssertMainThread("TheEventManager");
    OnCollectionItem.Post(e, item);
}
void TheEventManager::PostCameraEvent(CAMERA e, CameraController* camera) {
    engine::AssertMainThread("TheEventManager");
    OnCameraEvent.Post(e, camera);
}

// Drops the listeners of all five channels, so whoever still needs events must subscribe again. A
// new channel needs its own Clear here.
void TheEventManager::Reset() {
    (void)g_registered;
    OnGameEvents.Clear();
    OnRoomEvent.Clear();
    OnPasswordEvent.Clear();
    OnCollectionItem.Clear();
    OnCameraEvent.Clear();
}

}  // namespace game
