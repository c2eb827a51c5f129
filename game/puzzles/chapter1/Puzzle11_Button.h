#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/motion/MovingObj.h"
#include "game/puzzles/motion/Point.h"

namespace game {

// A knob of the sliding-buttons puzzle: it stands on one grid point and glides one link at a time into a
// free point.
class Puzzle11_Button : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Puzzle11_Button)

    engine::Ref<Password> thisPuzzle;
    engine::Ref<engine::GameObject> thisTran;  // its own object when left empty
    MovingObj thisMovingObj;
    engine::Ref<Point> _current;
    engine::Ref<Point> thisCorrectPoint;

    engine::Vector2 vPOS() const;
    bool isCorrectPos() const;
    Point* thisCurrentPoint() const { return _current.get(); }
    // Moves onto `point`, silently refused for the current point, an occupied one or while gliding.
    void thisCurrentPoint(Point* point);
    void HandleOnMovingFinished();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
