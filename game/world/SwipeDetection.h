#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace game {

// Turns the first touch of each frame into a click, one of four swipes, and touch-began and touch-ended
// notices, while the game state is Running. Puzzles hold one in `thisSwipeDetection`, subscribe when
// enabled and unsubscribe when disabled.
class SwipeDetection : public engine::Component {
  public:
    ENGINE_TYPE_NAME(SwipeDetection)

    using SwipeEvents = engine::Event<>;

    engine::Vector2 startTouchPos;
    engine::Vector2 endTouchPos;
    float minSwipeDistance = 50.f;

    SwipeEvents OnSwipeRight;
    SwipeEvents OnSwipeLeft;
    SwipeEvents OnSwipeUp;
    SwipeEvents OnSwipeDown;
    SwipeEvents OnClick;
    SwipeEvents OnTouchBegan;
    SwipeEvents OnTouchEnded;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void DetectSwipe();
};

}  // namespace game
