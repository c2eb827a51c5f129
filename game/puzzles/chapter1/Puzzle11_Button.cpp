/*
 * Moves a knob between grid points and keeps the points' isAllow flags as the record of which ones
 * are taken. A move claims its point at once, but the solve test waits for the glide to end, when
 * the motion helper's event leads to the puzzle's CheckFinish.
 */
#include "game/puzzles/chapter1/Puzzle11_Button.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle11_Button);

engine::Vector2 Puzzle11_Button::vPOS() const {
    const engine::GameObject* moved = thisTran.get();
    return moved ? engine::Vector2(moved->transform().position().x, moved->transform().position().y)
                 : engine::Vector2{};
}

bool Puzzle11_Button::isCorrectPos() const {
    // A knob with no point yet is not correct, even if its correct point is unset too: two empty
    // references would compare equal.
    return _current && _current == thisCorrectPoint;
}

void Puzzle11_Button::thisCurrentPoint(Point* point) {
    // All refusals come before any change, so a rejected move leaves both points' flags as they
    // were.
    if (!point || point == _current.get() || !point->isAllow || thisMovingObj.isMoving) return;
    Point* left = _current.get();
    _current = point;
    if (thisTran) thisMovingObj.MoveTo(point->vPOS());
    // The target closes when the glide starts, so another knob cannot enter it midway.
    point->isAllow = false;
    if (left) left->isAllow = true;
}

void Puzzle11_Button::HandleOnMovingFinished() {
    if (Password* puzzle = thisPuzzle.get()) puzzle->CheckFinish();
}

void Puzzle11_Button::Awake() {
    if (!thisTran) thisTran = gameObject();
}

void Puzzle11_Button::Start() {
    if (engine::GameObject* moved = thisTran.get()) thisMovingObj.Start(moved->transform());
}

void Puzzle11_Button::OnEnable() {
    thisMovingObj.OnMovingFinished.Subscribe<&Puzzle11_Button::HandleOnMovingFinished>(this);
}

void Puzzle11_Button::OnDisable() {
    thisMovingObj.OnMovingFinished.Unsubscribe<&Puzzle11_Button::HandleOnMovingFinished>(this);
}

void Puzzle11_Button::Update() {
    thisMovingObj.Update();
}

void Puzzle11_Button::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("thisTran", thisTran);
    v("thisMovingObj", thisMovingObj);
    v("thisCorrectPoint", thisCorrectPoint);
}

}  // namespace game
