#pragma once
#include "engine/core/Vector2.h"

namespace game {

// What a finished touch turned into.
enum class SwipeKind { Click, Right, Left, Up, Down };

// The swipe detector's rule: a travel shorter than `minSwipeDistance` is a click; otherwise the longer axis
// decides, and a tie counts as vertical.
SwipeKind ClassifyTouch(engine::Vector2 travel, float minSwipeDistance);

// The action-set road's rule: only the direction, and a tie counts as horizontal.
SwipeKind ClassifyQuickSwipe(engine::Vector2 travel);

// The action-set road acts on a touch shorter than 0.3 s that travelled more than 10 pixels.
bool IsQuickSwipe(float seconds, engine::Vector2 travel);

}  // namespace game
