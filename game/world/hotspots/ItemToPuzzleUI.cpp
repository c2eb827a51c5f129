/*
 * Plays the touch sound, then either offers the chosen item or leads into the puzzle room. The tap
 * that completes the set does not open the room; the next one does.
 */
#include "game/world/hotspots/ItemToPuzzleUI.h"

#include "game/foundation/GameLoop.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/world/hotspots/Door.h"

namespace game {

void ItemToPuzzleUI::OnClicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    Item::OnClicked();
    if (!thisPart.isComplete()) {
        thisPart.AddCollectionData(TheCollectionItemManager::ChosenItem());
        return;
    }
    Room* room = GoToRoomPuzzle.get();
    if (!room) return;
    Password* password = thisPassword.get();
    // Only a solved puzzle with the flag off keeps the room shut. A missing puzzle lets the player
    // in, unlike IsPuzzleRoomPending, which then reports nothing to open.
    if (!password || !password->UNLOCKED() || isAlwayGoToPasswordUI) LoadRoom(room);
}

void ItemToPuzzleUI::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    v("thisPart", thisPart);
    v("GoToRoomPuzzle", GoToRoomPuzzle);
    v("thisPassword", thisPassword);
    v("isAlwayGoToPasswordUI", isAlwayGoToPasswordUI);
}

ENGINE_REGISTER_COMPONENT(ItemToPuzzleUI);

}  // namespace game
