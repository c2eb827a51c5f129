/*
 * Answers the geometry questions of dropping and turning pieces, keeping no state between calls.
 * SnapSlot builds on NearestIndex and tests only the nearest slot; for turned pieces, CanReach
 * tells whether a turn can succeed and TurnToward gives its size, which RotateAbout can apply.
 */
#include "game/puzzles/chapter1/DragPieceRules.h"

#include <cmath>

#include "game/puzzles/motion/MotionRules.h"

namespace game::DragPieceRules {

bool IsWithin(engine::Vector2 a, engine::Vector2 b, float distance) {
    return engine::Vector2::Distance(a, b) < distance;
}

int NearestIndex(const std::vector<engine::Vector2>& points, engine::Vector2 from) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        float d = engine::Vector2::Distance(points[i], from);
        // Strictly nearer only, so a tie keeps the earlier entry.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int SnapSlot(const std::vector<engine::Vector2>& slots, engine::Vector2 from, float distance, Reach reach) {
    int nearest = NearestIndex(slots, from);
    if (nearest < 0) return -1;
    float d = engine::Vector2::Distance(slots[nearest], from);
    // With distance 2, a piece dropped exactly 2 away snaps under UpTo and stays loose under
    // Below.
    bool inside = reach == Reach::UpTo ? d <= distance : d < distance;
    return inside ? nearest : -1;
}

engine::Vector2 RotateAbout(engine::Vector2 point, engine::Vector2 centre, float degrees) {
    float radians = degrees / MotionRules::kRadToDeg;
    float c = std::cos(radians), s = std::sin(radians);
    engine::Vector2 d = point - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// A radius of 2 and a target 2.3 from the centre leave a gap of 0.3, reachable within 0.4.
bool CanReach(engine::Vector2 centre, float radius, engine::Vector2 target, float distance) {
    // The nearest a circling marker comes to the target is the gap between the circle and the target.
    return std::fabs(engine::Vector2::Distance(centre, target) - radius) < distance;
}

float TurnToward(engine::Vector2 centre, engine::Vector2 marker, engine::Vector2 target) {
    // Directions of 170 and -170 differ by 340, which the loops bring to -20, the short way round.
    float turn = MotionRules::AngleOf(target - centre) - MotionRules::AngleOf(marker - centre);
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    return turn;
}

}  // namespace game::DragPieceRules
