/*
 * Carries the bound object toward a target, one step per Update, and posts an event when a move
 * starts and when it ends. MoveTo only records the target and raises the flag; Update does the
 * moving until arrival or Stop lowers it. Start must bind the object first, or Update leaves the
 * move pending.
 */
#include "game/puzzles/motion/MovingObj.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

void MovingObj::Start(engine::Transform& transform) {
    tranMovingObj = transform.gameObject();
}

void MovingObj::MoveTo(engine::Vector2 target) {
    vTarget = target;
    isMoving = true;
    OnMovingStarted.Post();
}

void MovingObj::Update() {
    if (!MotionRules::IsRunning() || !isMoving) return;
    engine::GameObject* object = tranMovingObj.get();
    if (!object) return;
    engine::Transform& t = object->transform();
    engine::Vector2 next = MotionRules::StepToward(t.position(), vTarget, fSpeed * engine::Time::deltaTime());
    t.position(engine::Vector3(next.x, next.y, 0));
    if (!MotionRules::HasArrived(next, vTarget)) return;
    t.position(engine::Vector3(vTarget.x, vTarget.y, 0));
    // The flag drops before the event goes out, so a handler that calls MoveTo keeps its new move.
    isMoving = false;
    OnMovingFinished.Post();
}

// The object stays where it is, short of the target, yet the same event is posted as on arrival.
void MovingObj::Stop() {
    isMoving = false;
    OnMovingFinished.Post();
}

engine::Vector2 MovingObj::vCurrentPos() const {
    const engine::GameObject* object = tranMovingObj.get();
    return object ? engine::Vector2(object->transform().position()) : engine::Vector2{};
}

void MovingObj::VisitFields(engine::FieldVisitor& v) {
    v("tranMovingObj", tranMovingObj);
    v("fSpeed", fSpeed);
}

}  // namespace game
