#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// One room of a chapter scene: a main room the player walks in, or a puzzle room holding one puzzle. The
// room manager keeps exactly one active. Rooms are laid out active, so each one's creation step has run
// before the manager switches all but the saved one off.
class Room : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Room)

    TheEnumManager::KIND_OF_ROOM eKindOfRoom = TheEnumManager::KIND_OF_ROOM::main_room;
    bool isSetFaderInOut = false;
    engine::Ref<engine::Camera> thisRoomCamera;
    int iIndex = 0;
    engine::AudioClip* auActive = nullptr;
    engine::Ref<Room> roomPreviousRoom;

    // Whether the room's object is active in the hierarchy.
    bool IS_ACTIVE() const;
    // Switches the room's object; switching it on (also when it already is) posts RoomLoaded and plays
    // auActive.
    void IS_ACTIVE(bool value);
    // The x and y of the room's position.
    engine::Vector2 vPOS() const;

    // Goes to roomPreviousRoom through the room manager, when one is set.
    virtual void BackToPreviousRoom();
    // Editor tool: the first direct child with a camera becomes the room camera.
    void AddCamera();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::GameObject> thisObj;
};

}  // namespace game
