/*
 * Turns the bound object by the change in the pointer's direction around the object's screen
 * point. The press stores that screen point and the difference between the object's angle and the
 * pointer's; each drag step adds the difference to the pointer's current angle, so the object
 * doesn't jump when grabbed. Start has to bind the object and camera first, and a drag step with
 * no press before it does nothing. The static angle helpers use none of this state.
 */
#include "game/puzzles/motion/DragToRotate.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

namespace {
engine::Vector2 Pointer() {
    engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}
}  // namespace

void DragToRotate::Start(engine::Transform& transform, engine::Camera* camera) {
    tranOfRatotionObj = transform.gameObject();
    thisCamera = camera;
}

void DragToRotate::OnMouseDown() {
    if (!MotionRules::IsRunning()) return;
    engine::GameObject* object = tranOfRatotionObj.get();
    engine::Camera* camera = thisCamera.get();
    // Without its object or camera there is no screen point to turn around.
    if (!object || !camera) return;
    vScreenPos = camera->WorldToScreenPoint(object->transform().position());
    engine::Vector2 screen{vScreenPos.x, vScreenPos.y};
    engine::Vector2 delta = Pointer() - screen;
    vMouseDeta = engine::Vector3(delta.x, delta.y, 0);
    // Going through cosine and sine brings the angle into the -180 to 180 range that AngleOf
    // gives: a rotation of 270 becomes -90. With the pointer at 30 the offset is then -120.
    float radians = object->transform().rotationZ() / MotionRules::kRadToDeg;
    float a = MotionRules::AngleOf({std::cos(radians), std::sin(radians)});
    float b = MotionRules::AngleOf(delta);
    isDragging = true;
    angleOffset = a - b;
}

void DragToRotate::OnMouseDrag() {
    if (!MotionRules::IsRunning() || !isDragging) return;
    engine::GameObject* object = tranOfRatotionObj.get();
    if (!object) return;
    engine::Vector2 delta = Pointer() - engine::Vector2{vScreenPos.x, vScreenPos.y};
    // The pivot is the screen point taken at the press, not a fresh one. With an offset of -120, a
    // pointer moved to 50 degrees gives a rotation of -70.
    object->transform().rotationZ(MotionRules::AngleOf(delta) + angleOffset);
}

void DragToRotate::OnMouseUp() {
    if (MotionRules::IsRunning()) isDragging = false;
}

int DragToRotate::GetAngleZ360(const engine::Transform& transform) {
    return MotionRules::AngleZ360(transform.rotationZ());
}

void DragToRotate::SetRandomAngleZ(engine::Transform& transform) {
    transform.rotationZ(static_cast<float>(engine::Random::Range(10, 360)));
}

bool DragToRotate::IsCorrectAngle(const engine::Transform& transform, float offsetDeg) {
    // Rounding comes before the test: 357.6 becomes 358, which lies 2 from zero and passes an
    // offset of 3 but not one of 2.
    return MotionRules::IsNearZeroAngle(GetAngleZ360(transform), offsetDeg);
}

void DragToRotate::VisitFields(engine::FieldVisitor& v) {
    v("fSpeed", fSpeed);
    v("tranOfRatotionObj", tranOfRatotionObj);
    v("thisCamera", thisCamera);
}

}  // namespace game
