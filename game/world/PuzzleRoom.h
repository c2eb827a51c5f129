#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEventManager.h"
#include "game/world/Room.h"

namespace game {

class Password;

// A room that holds one puzzle. It is never saved as the current room. While it is enabled, the unlock of
// its own puzzle sends the player back when the puzzle asks for it.
class PuzzleRoom : public Room {
  public:
    ENGINE_TYPE_NAME(PuzzleRoom)

    PuzzleRoom() { eKindOfRoom = TheEnumManager::KIND_OF_ROOM::puzzle_room; }

    Password* thisPassword() const;
    void thisPassword(Password* password);
    // Editor tool: takes the Password of its own object and gives it this room's camera.
    void AutoGetPassword();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e, Password* password);

  private:
    engine::Ref<Password> _password;
};

}  // namespace game
