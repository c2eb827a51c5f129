/*
 * Supplies the motion pieces with a game-state check and with functions for steps, limits, angles
 * and grid directions. The functions keep no state between calls, and the arithmetic ones depend
 * on their arguments alone. For grid links, DirectionBetween yields a unit vector or zero, and
 * MatchesLink relies on that length for its fixed 0.9 threshold.
 */
#include "game/puzzles/motion/MotionRules.h"

#include <cmath>

#include "game/foundation/GameLoop.h"

namespace game::MotionRules {

bool IsRunning() {
    return GameLoop::Current() == GameLoop::STATE::Running;
}

engine::Vector2 StepToward(engine::Vector2 current, engine::Vector2 target, float step) {
    engine::Vector2 d = target - current;
    float rest = d.magnitude();
    // The zero test guards the division below, which a negative step would otherwise reach with no
    // distance left. With 3 to go and a step of 5 the target itself is returned, so there is no
    // overshoot.
    if (rest == 0.f || (step >= 0.f && rest <= step)) return target;
    return current + d / rest * step;
}

bool HasArrived(engine::Vector2 position, engine::Vector2 target) {
    return engine::Vector2::Distance(position, target) < 0.01f;
}

float Limit(float value, float minimum, float maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

float AngleOf(engine::Vector2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

int AngleZ360(float eulerZ) {
    // Adding a full turn makes -90 into 270. fmod keeps the sign of its dividend, so -450 still
    // comes out as -90 and needs the correction further down.
    float r = std::fmod(eulerZ + 360.f, 360.f);
    // nearbyint rounds an exact half to the even neighbour under the default rounding mode.
    int whole = static_cast<int>(std::nearbyint(r));
    // Rounding can reach the full turn: 359.7 becomes 360 and must wrap to 0.
    if (whole >= 360) whole -= 360;
    if (whole < 0) whole += 360;
    return whole;
}

bool IsNearZeroAngle(int angle360, float offsetDeg) {
    // Takes the shorter way round: 350 is 10 from zero. The comparison is strict, so an offset of
    // exactly 10 rejects it.
    int distance = angle360 < 180 ? angle360 : 360 - angle360;
    return static_cast<float>(distance) < offsetDeg;
}

engine::Vector2 DirectionBetween(engine::Vector2 from, engine::Vector2 to) {
    engine::Vector2 d = to - from;
    float m = d.magnitude();
    if (m <= 0.00001f) return {};
    return d / m;
}

bool MatchesLink(LINK link, engine::Vector2 d, float fMinDis, float fMaxDis) {
    // A candidate on the point itself is no neighbour, whatever the tolerances say.
    if (d.x == 0.f && d.y == 0.f) return false;
    // With tolerances 0.1 and 0.4, (0.05, 0.99) is Up and (0.71, 0.71) is UpRight, while (0.3,
    // 0.95) matches neither: it strays too far for a straight link and too little for a diagonal.
    switch (link) {
        case LINK::Up:
            return d.y > 0.9f && std::fabs(d.x) < fMinDis;
        case LINK::Down:
            return d.y < -0.9f && std::fabs(d.x) < fMinDis;
        case LINK::Right:
            return d.x > 0.9f && std::fabs(d.y) < fMinDis;
        case LINK::Left:
            return d.x < -0.9f && std::fabs(d.y) < fMinDis;
        case LINK::UpLeft:
            return d.y > fMaxDis && d.x < -fMaxDis;
        case LINK::UpRight:
            return d.y > fMaxDis && d.x > fMaxDis;
        case LINK::DownLeft:
            return d.y < -fMaxDis && d.x < -fMaxDis;
        case LINK::DownRight:
            return d.y < -fMaxDis && d.x > fMaxDis;
    }
    return false;
}

}  // namespace game::MotionRules
