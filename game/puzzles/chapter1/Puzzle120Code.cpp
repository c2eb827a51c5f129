/*
 * Takes the bag's chosen item on a press and shows the film object once the part set is complete;
 * the film's completion event then marks the puzzle solved and opens the closet. The solved state
 * stops further presses and decides, at each enable, whether the closet stands open.
 */
#include "game/puzzles/chapter1/Puzzle120Code.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameLoop.h"
#include "game/inventory/TheCollectionItemManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle120Code);

void Puzzle120Code::ShowFilm(bool show) {
    if (engine::GameObject* film = objAnimation.get()) film->SetActive(show);
}

void Puzzle120Code::OnMouseDown() {
    if (GameLoop::Current() != GameLoop::STATE::Running || UNLOCKED()) return;
    thisPart.AddCollectionData(TheCollectionItemManager::ChosenItem());
    // Asked again on every press until the solve, so a film hidden by leaving the room can be
    // started once more when all parts are already in.
    ShowFilm(thisPart.isComplete());
}

void Puzzle120Code::HandleOnCompleted() {
    UNLOCKED(true);
    if (Closet* closet = clFinal.get()) closet->Open(true);
    ShowFilm(false);
}

void Puzzle120Code::SetFinish() {
    Password::SetFinish();
    // Covers a solve that did not come through the film's end; after one that did, this just sets
    // the same state again.
    if (Closet* closet = clFinal.get()) closet->Open(true);
    ShowFilm(false);
}

void Puzzle120Code::Start() {
    Password::Start();
    // The parts given in earlier visits are in the chapter record; show them placed.
    thisPart.Start();
}

void Puzzle120Code::OnEnable() {
    Password::OnEnable();
    ShowFilm(false);
    if (Closet* closet = clFinal.get()) closet->Open(UNLOCKED());
    if (AnimationEvent* relay = thisAnimationEvent.get()) {
        relay->OnStarting.Subscribe<&Puzzle120Code::HandleOnStarting>(this);
        relay->OnCompleted.Subscribe<&Puzzle120Code::HandleOnCompleted>(this);
    }
}

void Puzzle120Code::OnDisable() {
    if (AnimationEvent* relay = thisAnimationEvent.get()) {
        relay->OnStarting.Unsubscribe<&Puzzle120Code::HandleOnStarting>(this);
        relay->OnCompleted.Unsubscribe<&Puzzle120Code::HandleOnCompleted>(this);
    }
}

void Puzzle120Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("thisPart", thisPart);
    v("thisAnimationEvent", thisAnimationEvent);
    v("objAnimation", objAnimation);
    v("clFinal", clFinal);
}

}  // namespace game
