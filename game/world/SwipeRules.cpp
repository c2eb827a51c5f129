/*
 * Sorts a touch by its travel and duration alone, without keeping any state.
 */
#include "game/world/SwipeRules.h"

#include <cmath>

namespace game {

SwipeKind ClassifyTouch(engine::Vector2 travel, float minSwipeDistance) {
    float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    if (length < minSwipeDistance) return SwipeKind::Click;
    // The comparison is strict, so (60, 60) falls through to the vertical test and gives Up.
    if (std::fabs(travel.x) > std::fabs(travel.y)) return travel.x > 0 ? SwipeKind::Right : SwipeKind::Left;
    return travel.y > 0 ? SwipeKind::Up : SwipeKind::Down;
}

SwipeKind ClassifyQuickSwipe(engine::Vector2 travel) {
    if (std::fabs(travel.y) > std::fabs(travel.x)) return travel.y > 0 ? SwipeKind::Up : SwipeKind::Down;
    return travel.x > 0 ? SwipeKind::Right : SwipeKind::Left;
}

bool IsQuickSwipe(float seconds, engine::Vector2 travel) {
    // Squared lengths are compared, which saves the root: (6, 8) gives exactly 100 and is refused.
    return seconds < 0.3f && travel.x * travel.x + travel.y * travel.y > 100.f;
}

}  // namespace game
