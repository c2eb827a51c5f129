/*
 * Treats a tap on the cabinet as a row of gates: the item set, then the puzzle room, then the
 * closet. Each tap stops at the first gate that is not passed yet, and no step is stored, because
 * the set, the puzzle and the closet are asked again every time.
 */
#include "game/world/hotspots/Cabinet.h"

#include "game/foundation/GameLoop.h"
#include "game/inventory/NoteBoard.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/ui/UiSound.h"
#include "game/world/hotspots/Door.h"

namespace game {

bool Cabinet::ThePasswordUI::isContainPassword() const {
    return IsPuzzleRoomPending(thisPuzzleRoom.get(), thisPassword.get());
}

void Cabinet::ThePasswordUI::LoadUI() const {
    LoadRoom(thisPuzzleRoom.get());
}

void Cabinet::ThePasswordUI::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzleRoom", thisPuzzleRoom);
    v("thisPassword", thisPassword);
}

void Cabinet::Start() {
    thisPart.Start();
    if (Closet* closet = thisCloset.get()) closet->Open(false, false);
}

void Cabinet::OnClicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    if (!thisPart.isComplete()) {
        // The tap that gives the last item also ends in this branch, so the puzzle or the closet
        // is reached with the next tap.
        thisPart.AddCollectionData(TheCollectionItemManager::ChosenItem());
        NoteBoard::ShowLocked();
        return;
    }
    if (thisPasswordUI.isContainPassword()) {
        thisPasswordUI.LoadUI();
        return;
    }
    Closet* closet = thisCloset.get();
    if (!closet) return;
    closet->Open(!closet->isOpening(), false);
    // isOpening is read again after the switch, so the clip follows the look that now shows.
    UiSound::PlayOneShot(closet->isOpening() ? auOpen : auClose, 1.f);
}

void Cabinet::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    v("thisCloset", thisCloset);
    v("thisPart", thisPart);
    v("thisPasswordUI", thisPasswordUI);
    v("auClose", auClose);
    v("auOpen", auOpen);
}

ENGINE_REGISTER_COMPONENT(Cabinet);

}  // namespace game
