#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/MySingleton.h"
#include "game/world/Room.h"

namespace game {

// Holds every room of a chapter scene and keeps one active: the saved main room when the scene starts,
// then whatever Load asks for, with a screen fade when the target room wants one. Every main room entered
// is saved in the global record; puzzle rooms never are. One per chapter scene.
class TheRoomManager : public MySingleton<TheRoomManager> {
  public:
    ENGINE_TYPE_NAME(TheRoomManager)

    using RoomEvents = engine::Event<Room*>;

    std::vector<engine::Ref<Room>> ListAllRoom;
    std::vector<engine::Ref<Room>> ListNormalRoom;
    engine::Ref<Room> thisStartingRoom;
    std::vector<engine::Ref<Room>> ListTrackingRoomOfPlayer;
    bool isLoading = false;
    RoomEvents OnLoadedNewRoom;

    Room* CURRENT_ROOM() const { return currentRoom.get(); }

    // Moves to `room` (null is ignored); a room without fade is switched before this returns. The room goes
    // on the trail even when the load is dropped because another one waits for its fade.
    void Load(Room* room);
    // The room at `index`, clamped into the list; null for an empty list.
    Room* GetRoom(int index) const;
    void GotoNextRoom();
    void GotoPreviousRoom();
    // Drops the newest trail entry and loads the current room again.
    void LoadPreviousRoom();
    // Editor tool: the list becomes the first Room on or below each direct child, in child order.
    void AutoUpdateRoomToList();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void UpdateRoomStatus(Room* active);
    engine::Routine IeLoadRoom(engine::Ref<Room> room);
    int NormalIndexOf(const Room* room) const;

    engine::Ref<Room> currentRoom;
};

}  // namespace game
