#include "game/world/hotspots/Cabinet.h"

#include "game/foundation/GameLoop.h"
#include "game/inventory/NoteBoard.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/ui/audio/TheAudioManager.h"
#include "game/world/TheRoomManager.h"
#include "game/world/hotspots/Door.h"

namespace game {

namespace {
void PlayOnce(engine::AudioClip* clip) {
    if (!clip) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.PlayOneShot(clip, 1.f);
}
}  // namespace

bool Cabinet::ThePasswordUI::isContainPassword() const {
    return thisPuzzleRoom && IsPuzzlePending(thisPassword.get());
}

void Cabinet::ThePasswordUI::LoadUI() const {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    if (rooms && thisPuzzleRoom) rooms->Load(thisPuzzleRoom.get());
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
    PlayOnce(closet->isOpening() ? auOpen : auClose);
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
