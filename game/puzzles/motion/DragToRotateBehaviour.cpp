/*
 * Passes pointer events on a scene object to a drag-rotation record, checking the game state
 * before each one. Start settles which object turns and hands it to the record with the camera, so
 * it must run before the first press can take effect.
 */
#include "game/puzzles/motion/DragToRotateBehaviour.h"

#include "engine/content/FieldVisitor.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DragToRotateBehaviour);

void DragToRotateBehaviour::Start() {
    if (!thisTran) thisTran = gameObject();
    // This replaces the object and camera the record may have loaded through its own fields; the
    // component's references are the ones that count.
    thisDragToRotate.Start(thisTran->transform(), thisCamera.get());
}

void DragToRotateBehaviour::OnMouseDown() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.OnMouseDown();
    UiSound::PlayOneShot(auTouching, 1);
}

void DragToRotateBehaviour::OnMouseDrag() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.OnMouseDrag();
}

void DragToRotateBehaviour::OnMouseUp() {
    if (!MotionRules::IsRunning()) return;
    thisDragToRotate.isDragging = false;
}

void DragToRotateBehaviour::VisitFields(engine::FieldVisitor& v) {
    v("thisDragToRotate", thisDragToRotate);
    v("thisTran", thisTran);
    v("thisCamera", thisCamera);
    v("auTouching", auTouching);
}

}  // namespace game
