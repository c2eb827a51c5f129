#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game {

// The arithmetic the motion pieces share, kept apart so each rule can be checked with a table.
namespace MotionRules {

// Degrees per radian, as the rotation pieces have always used it.
inline constexpr float kRadToDeg = 57.29578f;
// Limits that stand for "no limit" when a limit transform is missing.
inline constexpr float kNoMinimum = -2147483648.f;
inline constexpr float kNoMaximum = 2147483648.f;

// World input acts only while the game state is Running.
bool IsRunning();

// One mover step: the target once the rest of the way is 0 or within a non-negative step, else one step
// along the unit direction to the target.
engine::Vector2 StepToward(engine::Vector2 current, engine::Vector2 target, float step);
// The mover has arrived when it lies less than 0.01 from its target.
bool HasArrived(engine::Vector2 position, engine::Vector2 target);

// Below the minimum gives the minimum, above the maximum the maximum.
float Limit(float value, float minimum, float maximum);

// The angle of a vector in degrees, from the arc tangent of y over x.
float AngleOf(engine::Vector2 v);

// A z angle as a whole number of degrees in 0..359 (an exact half goes to the even neighbour).
int AngleZ360(float eulerZ);
// Whether a whole-degree angle lies less than `offsetDeg` from 0, either way round.
bool IsNearZeroAngle(int angle360, float offsetDeg);

// The eight links of a grid point, in the order the editor command fills them.
enum class LINK : int { Up = 0, Down, Right, Left, UpLeft, UpRight, DownLeft, DownRight };
inline constexpr int kLinkCount = 8;
// The unit vector from one point to another, or (0, 0) when they are 0.00001 or less apart.
engine::Vector2 DirectionBetween(engine::Vector2 from, engine::Vector2 to);
// Whether a direction `d` counts as the link, with the point's straight and diagonal tolerances.
bool MatchesLink(LINK link, engine::Vector2 d, float fMinDis, float fMaxDis);

}  // namespace MotionRules

}  // namespace game
