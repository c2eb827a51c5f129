/*
 * Passes note texts on to the note board owned by MainCode_Gameplay. The controller is looked up
 * again on each call, so no pointer is kept from one scene to the next.
 */
#include "game/inventory/NoteBoard.h"

#include "game/foundation/Log.h"
#include "game/world/MainCode_Gameplay.h"

namespace game {

void NoteBoard::Show(const std::string& text) {
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance()) {
        gameplay->thisNoteText.ShowContenct(text);
        return;
    }
    Log::Info("NoteBoard: no note board in this scene for \"" + text + "\"");
}

void NoteBoard::ShowLocked() {
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance()) {
        gameplay->thisNoteText.ShowCabinLocked();
        return;
    }
    Log::Info("NoteBoard: no note board in this scene for \"locked\"");
}

}  // namespace game
