/*
 * Switches the rooms of a scene so that the requested one is on and the other listed ones are off,
 * and records the main room the player is in. Awake numbers the rooms, Start opens the saved one
 * directly, and later changes go through Load, which starts IeLoadRoom: optional fade in, switch
 * in UpdateRoomStatus, fade out, save. isLoading lets one routine through at a time; a request
 * made meanwhile is dropped, not queued. The saved index is a position in ListAllRoom, so
 * reordering that list changes which room an old save opens.
 */
#include "game/world/TheRoomManager.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/world/CameraFader.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheRoomManager);

namespace {
std::shared_ptr<GameData> GlobalRecord() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->GAME_DATA() : nullptr;
}
}  // namespace

void TheRoomManager::Awake() {
    MySingleton::Awake();
    for (size_t i = 0; i < ListAllRoom.size(); ++i)
        if (Room* room = ListAllRoom[i].get()) room->iIndex = static_cast<int>(i);
    Log::Info("starttt");
}

void TheRoomManager::Start() {
    std::shared_ptr<GameData> record = GlobalRecord();
    int saved = record ? record->isCurrentRoom() : 0;
    Room* room = nullptr;
    if (saved >= 0 && saved < static_cast<int>(ListAllRoom.size())) {
        room = ListAllRoom[saved].get();
    } else {
        // A saved index from a build with more rooms: the scene still opens, in its first room.
        engine::Log::Warning("TheRoomManager: the saved room " + std::to_string(saved) +
                             " is not in this scene's room list; the first room is used");
        room = GetRoom(0);
    }
    if (room)
        UpdateRoomStatus(room);
    else
        Log::Info("room is null..");
    // Filled after the first room is opened: a listener that calls GotoNextRoom during that
    // opening finds the list still empty, and nothing happens.
    ListNormalRoom.clear();
    for (const engine::Ref<Room>& r : ListAllRoom)
        if (r && r->eKindOfRoom == TheEnumManager::KIND_OF_ROOM::main_room) ListNormalRoom.push_back(r);
}

void TheRoomManager::UpdateRoomStatus(Room* active) {
    engine::Ref<Room> keep = active;
    // Switching follows list order, so rooms later in the list have not been switched off yet when
    // the kept one posts RoomLoaded.
    for (const engine::Ref<Room>& r : ListAllRoom)
        if (Room* room = r.get()) room->IS_ACTIVE(room == keep.get());
    // Set after the loop, so a RoomLoaded listener still reads the old CURRENT_ROOM, while
    // OnLoadedNewRoom listeners read the new one.
    currentRoom = keep;
    OnLoadedNewRoom.Post(keep.get());
}

void TheRoomManager::Load(Room* room) {
    if (!room) return;
    engine::Ref<Room> target = room;
    if (isActiveAndEnabled())
        StartRoutine(IeLoadRoom(target));
    else
        engine::Log::Warning("TheRoomManager: inactive, the room load is dropped");
    ListTrackingRoomOfPlayer.push_back(target);
}

engine::Routine TheRoomManager::IeLoadRoom(engine::Ref<Room> room) {
    if (isLoading) co_return;
    isLoading = true;
    // Remembered in a local because the room may be gone after the wait, and the fade must be
    // lifted even then.
    bool fade = room && room->isSetFaderInOut;
    CameraFader* fader = fade ? CameraFader::GetInstance() : nullptr;
    if (fader) {
        fader->FadeIn();
        engine::Ref<CameraFader> faderRef = fader;
        // A fader switched off mid-fade loses its routine and never reports done; waiting on it would keep
        // isLoading set and drop every later room load.
        engine::WaitUntil faded{
            [faderRef] { return !faderRef || faderRef->isDone || !faderRef->isActiveAndEnabled(); }};
        co_await faded;
    }
    if (!room) {
        // The room went away during the fade; lift the fade and forget the request.
        isLoading = false;
        if (CameraFader* f = CameraFader::GetInstance(); f && fade) f->FadeOut();
        co_return;
    }
    UpdateRoomStatus(room.get());
    // Cleared only after the switch: a Load called by a listener during UpdateRoomStatus finds the
    // flag set and is dropped.
    isLoading = false;
    if (fade)
        if (CameraFader* f = CameraFader::GetInstance()) f->FadeOut();
    if (room->eKindOfRoom == TheEnumManager::KIND_OF_ROOM::main_room) {
        std::shared_ptr<GameData> record = GlobalRecord();
        if (record && room->iIndex != record->isCurrentRoom()) record->isCurrentRoom(room->iIndex);
    }
}

Room* TheRoomManager::GetRoom(int index) const {
    if (ListAllRoom.empty()) return nullptr;
    // The empty list has to be ruled out first, as the upper bound would be -1. With three rooms,
    // 7 gives room 2 and -4 gives room 0.
    index = std::clamp(index, 0, static_cast<int>(ListAllRoom.size()) - 1);
    return ListAllRoom[index].get();
}

int TheRoomManager::NormalIndexOf(const Room* room) const {
    for (size_t i = 0; i < ListNormalRoom.size(); ++i)
        if (ListNormalRoom[i].get() == room) return static_cast<int>(i);
    return -1;
}

void TheRoomManager::GotoNextRoom() {
    if (ListNormalRoom.empty()) return;
    int at = NormalIndexOf(CURRENT_ROOM());
    // From a puzzle room (not in the list) the walk starts over at the first main room.
    int next = (at < 0 || at + 1 >= static_cast<int>(ListNormalRoom.size())) ? 0 : at + 1;
    Load(ListNormalRoom[next].get());
}

void TheRoomManager::GotoPreviousRoom() {
    if (ListNormalRoom.empty()) return;
    int at = NormalIndexOf(CURRENT_ROOM());
    int last = static_cast<int>(ListNormalRoom.size()) - 1;
    // With three main rooms, 2 goes to 1, while 0 and -1 (a current room not in the list) both go
    // to 2.
    int previous = at <= 0 ? last : at - 1;
    Load(ListNormalRoom[previous].get());
}

void TheRoomManager::LoadPreviousRoom() {
    Log::Info("LoadPreviousRoom ");
    if (!ListTrackingRoomOfPlayer.empty()) ListTrackingRoomOfPlayer.pop_back();
    Load(CURRENT_ROOM());
}

void TheRoomManager::AutoUpdateRoomToList() {
    ListAllRoom.clear();
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.GetChild(i)->gameObject();
        if (Room* room = child->GetComponentInChildren<Room>(true)) ListAllRoom.push_back(room);
    }
}

void TheRoomManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton::VisitFields(v);
    v("ListAllRoom", ListAllRoom);
    v("thisStartingRoom", thisStartingRoom);
}

}  // namespace game
