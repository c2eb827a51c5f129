/*
 * Decides what one tap on a door does by testing its steps in order, reading them from the item
 * set, the puzzle and the closet instead of a step counter. Item looks at isNeedToZoom before it
 * calls OnClicked, and OnEnable sets that flag anew. isAllwayUnlock skips the item and puzzle
 * steps and starts the closet open, while the data manager's isUnlockAllDoor skips the same steps
 * but leaves the closet to be opened by a tap. The puzzle and room helpers are shared with other
 * hot-spots.
 */
#include "game/world/hotspots/Door.h"

#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"
#include "game/inventory/NoteBoard.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/ui/UiSound.h"
#include "game/world/TheRoomManager.h"

namespace game {

namespace {
bool UnlockAllDoors() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data && data->isUnlockAllDoor;
}
}  // namespace

bool IsPuzzlePending(const Password* password) {
    return password && !password->UNLOCKED();
}

bool IsPuzzleRoomPending(const PuzzleRoom* room, const Password* password) {
    // A puzzle without a room does not hold anything up, since a tap would have no place to lead
    // to.
    return room && IsPuzzlePending(password);
}

void LoadRoom(Room* room) {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    if (rooms && room) rooms->Load(room);
}

bool Door::ThePasswordUI::isRequestPassword() const {
    return IsPuzzleRoomPending(thisPuzzleRoom.get(), thisPassword.get());
}

void Door::ThePasswordUI::LoadPasswordUI() const {
    LoadRoom(thisPuzzleRoom.get());
}

void Door::ThePasswordUI::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzleRoom", thisPuzzleRoom);
    v("thisPassword", thisPassword);
}

void Door::Start() {
    thisPart.Start();
    if (Closet* closet = thisCloset.get()) closet->Open(isAllwayUnlock, false);
}

// With items missing, the first tap goes to the close-up if there is one to open. Once the set is
// complete only a pending puzzle keeps that, so a door with nothing left to solve reacts at once.
// The value loaded from content is overwritten here.
void Door::OnEnable() {
    // Each time its room shows, the door decides again whether the first tap only opens its close-up.
    isNeedToZoom = thisPart.isComplete() ? thisPasswordUI.isRequestPassword() : true;
}

void Door::OnDisable() {
    if (thisZoomCamera.isContaintCamera()) thisZoomCamera.CameraExit();
}

void Door::OnClicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    if (!isAllwayUnlock) {
        const bool unlockAll = UnlockAllDoors();
        if (!thisPart.isComplete() && !unlockAll) {
            thisPart.AddCollectionData(TheCollectionItemManager::ChosenItem());
            // The set is tested again after the giving: the item that completes it brings no
            // locked note or sound. That tap still ends here, and the next one goes on to the
            // puzzle or the closet.
            if (!thisPart.isComplete()) {
                NoteBoard::ShowLocked();
                UiSound::PlayOneShot(auLockDoor, 1.f);
            }
            return;
        }
        if (thisPasswordUI.isRequestPassword() && !unlockAll) {
            thisPasswordUI.LoadPasswordUI();
            return;
        }
    }
    Closet* closet = thisCloset.get();
    if (!closet) {
        // With no closet there is no open look to test, so only an always unlocked door leads on
        // from here.
        if (isAllwayUnlock) GoIntoTheDoor();
        return;
    }
    if (closet->isOpening()) {
        GoIntoTheDoor();
    } else {
        UiSound::PlayOneShot(auOpenDoor, 1.f);
        closet->CloseOpen();
    }
}

void Door::GoIntoTheDoor() {
    PlayTouching();
    LoadRoom(goToRoom.get());
}

void Door::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    v("thisCloset", thisCloset);
    v("goToRoom", goToRoom);
    v("thisPart", thisPart);
    v("thisPasswordUI", thisPasswordUI);
    v("isAllwayUnlock", isAllwayUnlock);
    v("auLockDoor", auLockDoor);
    v("auOpenDoor", auOpenDoor);
}

ENGINE_REGISTER_COMPONENT(Door);

}  // namespace game
