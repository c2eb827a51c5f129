/*
 * Drags a torch with the pointer and settles it on release. The release order matters: the drag
 * ends, the torch snaps, and only then does the puzzle check, because that check reads the
 * position the snap has just set. Start has to come first, since UpdatePos does nothing until
 * thisTran is set.
 */
#include "game/puzzles/chapter1/Puzzle13_Torche.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/chapter1/DragPieceRules.h"
#include "game/puzzles/chapter1/Puzzle13Code.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle13_Torche);

namespace {
engine::Vector2 PlaneOf(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}
}  // namespace

bool Puzzle13_Torche::isCorrectPos() const {
    const engine::GameObject* pedestal = thisCorrectStonePedestal.get();
    // The fallback to its own object lets the puzzle ask before this torch's Start has run.
    const engine::GameObject* torch = thisTran ? thisTran.get() : gameObject();
    if (!pedestal || !torch) return false;
    // Correctness is measured from positions, not remembered from the snap; only x and y count, so
    // depth makes no difference.
    return DragPieceRules::IsWithin(PlaneOf(*pedestal), PlaneOf(*torch), DragPieceRules::kTorchPlaced);
}

void Puzzle13_Torche::UpdatePos() {
    Puzzle13Code* puzzle = thisPuzzle.get();
    engine::GameObject* torch = thisTran.get();
    if (!puzzle || !torch) return;
    engine::Vector2 at = PlaneOf(*torch);
    std::optional<engine::Vector2> pedestal = puzzle->GetNearestStonePedestal(at);
    if (!pedestal) return;
    // The list holds just the nearest pedestal, so index 0 is the only possible hit. With a reach
    // of 2, a torch dropped 1.5 away snaps and one dropped 2.5 away stays.
    if (DragPieceRules::SnapSlot({*pedestal}, at, fminDistance, DragPieceRules::Reach::UpTo) == 0)
        torch->transform().position(engine::Vector3(pedestal->x, pedestal->y, 0));
}

void Puzzle13_Torche::Start() {
    thisTran = gameObject();
    thisDraggingObj.Start(transform());
}

void Puzzle13_Torche::OnMouseDown() {
    if (!MotionRules::IsRunning()) return;
    thisDraggingObj.OnMouseDown();
    UiSound::PlayOneShot(auMouseDown, 1);
}

void Puzzle13_Torche::OnMouseDrag() {
    if (!MotionRules::IsRunning()) return;
    // A missing puzzle counts as unsolved, so the torch still moves.
    if (Puzzle13Code* puzzle = thisPuzzle.get(); puzzle && puzzle->UNLOCKED()) return;
    thisDraggingObj.OnMouseDrag();
}

void Puzzle13_Torche::OnMouseUp() {
    if (!MotionRules::IsRunning()) return;
    thisDraggingObj.OnMouseUp();
    UpdatePos();
    if (Puzzle13Code* puzzle = thisPuzzle.get()) puzzle->CheckFinish();
    UiSound::PlayOneShot(auMouseUp, 1);
}

void Puzzle13_Torche::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("thisDraggingObj", thisDraggingObj);
    v("thisCorrectStonePedestal", thisCorrectStonePedestal);
    v("fminDistance", fminDistance);
    v("auMouseDown", auMouseDown);
    v("auMouseUp", auMouseUp);
}

}  // namespace game
