/*
 * Connects pointer events on a scene object to a drag record and announces presses and releases to
 * listeners. Start chooses the dragged object and binds the record to it, which the position
 * accessors also depend on. The component's own switch stops events before they reach the record,
 * whose separate isAllow is checked later.
 */
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"

#include "engine/content/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MovingObjWithDragBehaviour);

engine::Vector2 MovingObjWithDragBehaviour::vPOS() const {
    return thisMovingObj.vPOS();
}

void MovingObjWithDragBehaviour::vPOS(engine::Vector2 value) {
    thisMovingObj.vPOS(engine::Vector3(value.x, value.y, 0));
}

void MovingObjWithDragBehaviour::Start() {
    if (!thisTran) thisTran = gameObject();
    thisMovingObj.Start(thisTran->transform());
}

void MovingObjWithDragBehaviour::OnMouseDown() {
    if (!isAllowDragging) return;
    thisMovingObj.OnMouseDown();
    // Posted after the record has handled the press, so listeners see its updated offset. It also
    // goes out when the record itself declined the press, for example because its isAllow is
    // false.
    OnMouseDownEvent.Post();
}

void MovingObjWithDragBehaviour::OnMouseDrag() {
    if (!isAllowDragging) return;
    thisMovingObj.OnMouseDrag();
}

void MovingObjWithDragBehaviour::OnMouseUp() {
    if (!isAllowDragging) return;
    thisMovingObj.OnMouseUp();
    OnMouseUpEvent.Post();
}

void MovingObjWithDragBehaviour::VisitFields(engine::FieldVisitor& v) {
    v("thisMovingObj", thisMovingObj);
    v("thisTran", thisTran);
    v("isAllowDragging", isAllowDragging);
}

}  // namespace game
