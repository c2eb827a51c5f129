/*
 * Keeps a symbol's claim on a grid point apart from its motion: setting POINT switches the
 * occupancy flags at once, and Move then sends thisMoving to the held point while Update advances
 * it. Awake has to come first, since it supplies the object that vPOS reads and the transform
 * given to thisMoving.
 */
#include "game/puzzles/chapter1/Puzzle182Symbol.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/chapter1/Puzzle182Rules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle182Symbol);

namespace {
engine::Vector2 PlanePos(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}
}  // namespace

engine::Vector2 Puzzle182Symbol::vPOS() const {
    return thisTran ? PlanePos(*thisTran) : engine::Vector2{};
}

void Puzzle182Symbol::POINT(Point* point) {
    if (point == _point.get()) return;
    if (Point* held = _point.get()) held->isAllow = true;
    _point = point;
    if (point) point->isAllow = false;
}

void Puzzle182Symbol::Move() {
    if (Point* point = _point.get()) thisMoving.MoveTo(point->vPOS());
}

bool Puzzle182Symbol::isCorrectPoint() const {
    const engine::GameObject* target = _correctPoint.get();
    // Measures where the object stands now, not the point it holds, so a symbol still gliding is
    // not home until it is close enough.
    return target && engine::Vector2::Distance(vPOS(), PlanePos(*target)) < Puzzle182Rules::kHomeDistance;
}

void Puzzle182Symbol::Awake() {
    thisTran = gameObject();
    thisMoving.Start(transform());
}

void Puzzle182Symbol::Update() {
    thisMoving.Update();
}

void Puzzle182Symbol::VisitFields(engine::FieldVisitor& v) {
    v("thisMoving", thisMoving);
    v("_correctPoint", _correctPoint);
}

}  // namespace game
