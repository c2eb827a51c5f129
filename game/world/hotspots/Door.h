#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/Room.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/Item.h"
#include "game/world/hotspots/ThePartOfItemManager.h"

namespace game {

class Password;

// A door: each tap does one step. Items missing (each tap offers the chosen item) -> puzzle pending (a tap
// opens its puzzle room) -> closed (a tap opens the closet) -> open (a tap walks into the target room).
class Door : public Item {
  public:
    ENGINE_TYPE_NAME(Door)

    // The door's puzzle and the room it is played in.
    class ThePasswordUI {
      public:
        engine::Ref<PuzzleRoom> thisPuzzleRoom;
        engine::Ref<Password> thisPassword;

        bool isRequestPassword() const;
        void LoadPasswordUI() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<Closet> thisCloset;
    engine::Ref<Room> goToRoom;
    ThePartOfItemManager thisPart;
    ThePasswordUI thisPasswordUI;
    bool isAllwayUnlock = false;
    engine::AudioClip* auLockDoor = nullptr;
    engine::AudioClip* auOpenDoor = nullptr;

    Door() { isNeedToZoom = true; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() override;
    virtual void GoIntoTheDoor();

    void VisitFields(engine::FieldVisitor& v) override;
};

// A puzzle that is set and not solved yet.
bool IsPuzzlePending(const Password* password);
// A puzzle room is set and its puzzle is set and not solved yet.
bool IsPuzzleRoomPending(const PuzzleRoom* room, const Password* password);
// Asks the room manager for the room; nothing without either.
void LoadRoom(Room* room);

}  // namespace game
