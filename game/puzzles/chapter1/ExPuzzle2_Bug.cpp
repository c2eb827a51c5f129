/*
 * Walks a sprite from waypoint to waypoint and turns it to face its way. The POINT setter stores
 * the new target, works out the heading and starts the mover; Update then advances the mover and
 * the rotation while the game runs. The mover's started and finished events switch the walking
 * animation, and the started one also plays the sound.
 */
#include "game/puzzles/chapter1/ExPuzzle2_Bug.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/chapter1/ExPuzzle2_Level.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExPuzzle2_Bug);

namespace {
// A z-only rotation turned part of the way toward another along the shorter way round.
float TurnToward(float from, float to, float fraction) {
    // The remainder lies within -180 to 180, so the turn never goes the long way: from 350 to 10
    // the raw difference is -340, which becomes 20.
    float delta = std::remainder(to - from, 360.f);
    return from + delta * fraction;
}
}  // namespace

void ExPuzzle2_Bug::POINT(ExPuzzle2_Point* point) {
    if (!point || point == _point.get()) return;
    // The mark goes on the old point, so this must run before _point is replaced.
    if (ExPuzzle2_Point* left = _point.get()) left->isChose(true);
    _point = point;
    engine::Vector2 u = MotionRules::DirectionBetween(vPOS(), point->vPOS());
    // The angle from atan2 is 0 to the right, while the sprite counts 0 as up: a target straight
    // above gives 90 - 90 = 0, one to the right gives -90.
    thisQuaternion = std::atan2(u.y, u.x) * MotionRules::kRadToDeg - 90.f;
    thisMoving.MoveTo(point->vPOS());
}

void ExPuzzle2_Bug::Init() {
    if (ExPuzzle2_Level* level = thisLevel.get()) POINT(level->thisStartingPoint.get());
    thisMoving.Start(transform());
}

void ExPuzzle2_Bug::HandleOnMovingStarted() {
    if (engine::Animator* animator = aniMoving.get()) animator->SetBool("isMoving", true);
    UiSound::PlayOneShot(auBug, 1);
}

void ExPuzzle2_Bug::HandleOnMovingFinished() {
    if (engine::Animator* animator = aniMoving.get()) animator->SetBool("isMoving", false);
}

void ExPuzzle2_Bug::Start() {
    Init();
}

void ExPuzzle2_Bug::OnEnable() {
    thisMoving.OnMovingStarted.Subscribe<&ExPuzzle2_Bug::HandleOnMovingStarted>(this);
    thisMoving.OnMovingFinished.Subscribe<&ExPuzzle2_Bug::HandleOnMovingFinished>(this);
}

void ExPuzzle2_Bug::OnDisable() {
    thisMoving.OnMovingStarted.Unsubscribe<&ExPuzzle2_Bug::HandleOnMovingStarted>(this);
    thisMoving.OnMovingFinished.Unsubscribe<&ExPuzzle2_Bug::HandleOnMovingFinished>(this);
}

void ExPuzzle2_Bug::Update() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    thisMoving.Update();
    if (!thisMoving.isMoving) return;
    // The share of the remaining turn grows with the frame time: 1/60 s gives 0.3. The cap at 1
    // keeps a frame longer than 1/18 s from turning past the heading.
    float fraction = std::min(engine::Time::deltaTime() * 18.f, 1.f);
    transform().rotationZ(TurnToward(transform().rotationZ(), thisQuaternion, fraction));
}

void ExPuzzle2_Bug::VisitFields(engine::FieldVisitor& v) {
    v("thisLevel", thisLevel);
    v("thisMoving", thisMoving);
    v("aniMoving", aniMoving);
    v("auBug", auBug);
}

}  // namespace game
