#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace game {

// The chapter scene's note board for short messages ("locked", a picked item's name).
class NoteText {
  public:
    engine::Ref<engine::GameObject> objBoard;
    engine::Ref<engine::Text> txtContent;

    // Sets the text and restarts the board (off and on again), so whatever it does when enabled, such as
    // an animation that hides it, starts over. The empty text is ignored.
    void ShowContenct(const std::string& text);
    // "locked"
    void ShowCabinLocked();
    // Hides the board and empties its text.
    void Start();
    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
