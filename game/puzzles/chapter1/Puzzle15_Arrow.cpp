/*
 * Passes pointer events to the rotation helper and judges the arrow by where its two markers lie,
 * not by an angle. The puzzle checks only on release, so sweeping past the mark does not solve it.
 * Start gives the helper its transform and camera, which it needs before the first press.
 */
#include "game/puzzles/chapter1/Puzzle15_Arrow.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/chapter1/DragPieceRules.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle15_Arrow);

bool Puzzle15_Arrow::isCorrectPos() const {
    const engine::GameObject* root = thisRootPoint.get();
    const engine::GameObject* target = thisTargetPoint.get();
    // An arrow missing a marker never points right, so a broken room cannot solve itself.
    if (!root || !target) return false;
    engine::Vector3 a = root->transform().position(), b = target->transform().position();
    // Depth is ignored. Markers 0.3 apart count as met, while exactly 0.4 apart they do not.
    return DragPieceRules::IsWithin({a.x, a.y}, {b.x, b.y}, DragPieceRules::kMarkerReached);
}

void Puzzle15_Arrow::Start() {
    thisTran = gameObject();
    thisDragToRotate.Start(transform(), thisCamera.get());
}

void Puzzle15_Arrow::OnMouseDown() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.OnMouseDown();
    UiSound::PlayOneShot(auMouseDown, 1);
}

void Puzzle15_Arrow::OnMouseDrag() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.OnMouseDrag();
}

void Puzzle15_Arrow::OnMouseUp() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.isDragging = false;
    // A missing puzzle skips only the check; the arrow still turns and sounds.
    if (Password* puzzle = thisPuzzle.get()) puzzle->CheckFinish();
    UiSound::PlayOneShot(auMouseUp, 1);
}

void Puzzle15_Arrow::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("thisDragToRotate", thisDragToRotate);
    v("thisRootPoint", thisRootPoint);
    v("thisTargetPoint", thisTargetPoint);
    v("thisCamera", thisCamera);
    v("auMouseDown", auMouseDown);
    v("auMouseUp", auMouseUp);
}

}  // namespace game
