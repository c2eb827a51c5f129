/*
 * Drags the bound object by keeping the gap between pointer and object that was measured at the
 * press. Start binds the object and records its position, the press stores the gap in world units,
 * and each drag step subtracts it from the pointer's world point. The direction setting then
 * decides which axes follow and whether the limits apply. Press and drag steps pass the same
 * CanDrag gate.
 */
#include "game/puzzles/motion/MovingObjWithDrag.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

void MovingObjWithDrag::Start(engine::Transform& transform) {
    thisTran = transform.gameObject();
    // The z kept here is written back on each horizontal or vertical drag step.
    vStartingPos = transform.position();
}

engine::Vector3 MovingObjWithDrag::vPOS() const {
    const engine::GameObject* object = thisTran.get();
    return object ? object->transform().position() : engine::Vector3{};
}

void MovingObjWithDrag::vPOS(engine::Vector3 value) {
    if (engine::GameObject* object = thisTran.get()) object->transform().position(value);
}

// The limit is read from its transform on each call, so moving that transform during a drag shifts
// the range at once.
float MovingObjWithDrag::fMinX() const {
    const engine::GameObject* limit = tranLimit_min.get();
    return limit ? limit->transform().position().x : MotionRules::kNoMinimum;
}

float MovingObjWithDrag::fMaxX() const {
    const engine::GameObject* limit = tranLimit_max.get();
    return limit ? limit->transform().position().x : MotionRules::kNoMaximum;
}

float MovingObjWithDrag::fMinY() const {
    const engine::GameObject* limit = tranLimit_min.get();
    return limit ? limit->transform().position().y : MotionRules::kNoMinimum;
}

float MovingObjWithDrag::fMaxY() const {
    const engine::GameObject* limit = tranLimit_max.get();
    return limit ? limit->transform().position().y : MotionRules::kNoMaximum;
}

// A record whose object or camera is missing stays still rather than reading through nothing.
bool MovingObjWithDrag::CanDrag() const {
    // PointerWorld uses the camera without a test of its own, so this check has to come before it.
    return MotionRules::IsRunning() && isAllow && thisCamera && thisTran;
}

engine::Vector2 MovingObjWithDrag::PointerWorld() const {
    engine::Vector3 screen = engine::Input::mousePosition();
    return thisCamera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0));
}

void MovingObjWithDrag::OnMouseDown() {
    if (!CanDrag()) return;
    engine::Vector2 w = PointerWorld();
    engine::Vector2 position = vPOS();
    vInputDown = w;
    // With the pointer at x 5 and the object at 3 the offset is 2; a later pointer at 7 puts the
    // object at 5, so it doesn't jump to the pointer.
    vOffset = w - position;
    vInput = position;
    UiSound::PlayOneShot(auMouseDown, 1);
}

void MovingObjWithDrag::OnMouseDrag() {
    if (!CanDrag()) return;
    engine::Vector2 w = PointerWorld();
    vInput = w;
    engine::Vector3 position = vPOS();
    switch (eDirction) {
        case DIRECTION::horizotal:
            // The limit applies to the object's position, not the pointer's: with a maximum of 4,
            // that 5 becomes 4. The y is passed through unchanged.
            vPOS({MotionRules::Limit(w.x - vOffset.x, fMinX(), fMaxX()), position.y, vStartingPos.z});
            break;
        case DIRECTION::vertical:
            vPOS({position.x, MotionRules::Limit(w.y - vOffset.y, fMinY(), fMaxY()), vStartingPos.z});
            break;
        case DIRECTION::free:
            // Free dragging ignores the limit transforms and sets z to 0 instead of the starting
            // z.
            vPOS({w.x - vOffset.x, w.y - vOffset.y, 0});
            break;
    }
}

void MovingObjWithDrag::OnMouseUp() {
    // There is no drag flag to clear here; the offset simply stays until the next press replaces
    // it.
    if (MotionRules::IsRunning()) UiSound::PlayOneShot(auMouseUp, 1);
}

void MovingObjWithDrag::VisitFields(engine::FieldVisitor& v) {
    v("eDirction", eDirction);
    v("thisTran", thisTran);
    v("thisCamera", thisCamera);
    v("tranLimit_min", tranLimit_min);
    v("tranLimit_max", tranLimit_max);
    v("isAllow", isAllow);
    v("auMouseDown", auMouseDown);
    v("auMouseUp", auMouseUp);
}

}  // namespace game
