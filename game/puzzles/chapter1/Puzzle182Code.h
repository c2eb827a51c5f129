#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/Puzzle182Symbol.h"
#include "game/puzzles/motion/Point.h"
#include "game/world/SwipeDetection.h"

namespace game {

// The eight-arrow puzzle: a tap on an arrow slides every symbol one link that way, front-most first, into
// free points. Solved when every symbol rests on its target.
class Puzzle182Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle182Code)

    std::vector<engine::Ref<Point>> LIST_POINT;
    std::vector<engine::Ref<Puzzle182Symbol>> LIST_SYMBOL;
    std::vector<engine::Ref<Point>> LIST_RESET_POINT;  // each symbol's start point, filled at start
    engine::Ref<SwipeDetection> thisInput;
    engine::Ref<engine::GameObject> objArrow_Up;
    engine::Ref<engine::GameObject> objArrow_Down;
    engine::Ref<engine::GameObject> objArrow_Left;
    engine::Ref<engine::GameObject> objArrow_Right;
    engine::Ref<engine::GameObject> objArrow_UpLeft;
    engine::Ref<engine::GameObject> objArrow_UpRight;
    engine::Ref<engine::GameObject> objArrow_DownLeft;
    engine::Ref<engine::GameObject> objArrow_DownRight;
    engine::AudioClip* auSlide = nullptr;

    // The nearest point (the earlier on a tie); null for an empty grid.
    Point* GetNearestPoint(engine::Vector2 from) const;
    void MoveAllSymbol(engine::Vector2 dir);
    // The tap handler, bound to the detector's click.
    void HandleOnSwipeDown();
    void HandleOnMoveFinished();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Every symbol glides back to its start point.
    void ResetPuzzle() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
