#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/motion/MovingObj.h"
#include "game/puzzles/motion/Point.h"

namespace game {

// A symbol of the eight-arrow puzzle: it holds one grid point and glides to it when told.
class Puzzle182Symbol : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Puzzle182Symbol)

    engine::Ref<engine::GameObject> thisTran;  // its own object, taken at creation
    MovingObj thisMoving;
    engine::Ref<engine::GameObject> _correctPoint;
    engine::Ref<Point> _point;

    engine::Vector2 vPOS() const;
    Point* POINT() const { return _point.get(); }
    // Frees the point held, takes `point` and occupies it.
    void POINT(Point* point);
    // Glides to the point held (a zero-length move when already there).
    void Move();
    // Strictly within 0.15 of the target marker.
    bool isCorrectPoint() const;

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
