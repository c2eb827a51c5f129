#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/Puzzle11_Button.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/puzzles/motion/Point.h"
#include "game/world/SwipeDetection.h"

namespace game {

// The sliding-buttons puzzle: touch a knob and swipe, and it slides one link that way into a free point.
// Solved when every knob stands on its own point. The reset button only plays the base sound.
class Puzzle11Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle11Code)

    engine::Ref<SwipeDetection> thisSwipeDetection;
    std::vector<engine::Ref<Puzzle11_Button>> LIST_BUTTON;
    std::vector<engine::Ref<Point>> LIST_POINT;
    engine::Ref<Puzzle11_Button> thisCurrentButton;

    bool isFinishPuzzle() const;
    void UpdateCurrentPointForAllButtons();
    // The first point in list order strictly within 0.3 of `pos`; null when none is that near.
    Point* GetPoint(engine::Vector2 pos) const;

    void HandleOnTouchBegan();
    void HandleOnTouchEnded() {}
    void HandleOnSwipeUp();
    void HandleOnSwipeDown();
    void HandleOnSwipeLeft();
    void HandleOnSwipeRight();

    void Start() override;
    void CheckFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void Slide(MotionRules::LINK direction);
};

}  // namespace game
