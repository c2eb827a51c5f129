#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace game {

// The drop and turn rules of the stones, torches, arrows and rings, on plain points so each can be checked
// with a table.
namespace DragPieceRules {

// A stone counts as placed strictly within this of its own slot, whatever its snap distance.
inline constexpr float kStonePlaced = 0.35f;
// A stone dropped strictly within this of a slot snaps into it, unless the room sets another distance.
inline constexpr float kStoneSnap = 0.35f;
// A torch counts as placed strictly within this of its own pedestal.
inline constexpr float kTorchPlaced = 0.2f;
// A torch dropped at most this far from a pedestal (inclusive) snaps onto it, unless the room sets another.
inline constexpr float kTorchSnap = 2.0f;
// An arrow's or ring's marker counts as arrived strictly within this of its target.
inline constexpr float kMarkerReached = 0.4f;

// Whether a snap distance counts a piece lying exactly at it.
enum class Reach { Below, UpTo };

// Whether two points lie strictly less than `distance` apart in the plane.
bool IsWithin(engine::Vector2 a, engine::Vector2 b, float distance);
// The point of the list nearest to `from`, the earlier one on a tie; -1 for an empty list.
int NearestIndex(const std::vector<engine::Vector2>& points, engine::Vector2 from);
// The slot a piece dropped at `from` snaps into: the nearest one, when it lies within `distance` by
// `reach`; -1 when none does.
int SnapSlot(const std::vector<engine::Vector2>& slots, engine::Vector2 from, float distance, Reach reach);

// `point` turned by `degrees` (counter-clockwise) about `centre`.
engine::Vector2 RotateAbout(engine::Vector2 point, engine::Vector2 centre, float degrees);
// Whether a marker kept `radius` from `centre` can be turned to lie strictly within `distance` of `target`.
bool CanReach(engine::Vector2 centre, float radius, engine::Vector2 target, float distance);
// The turn (degrees, in -180..180) that carries `marker` about `centre` onto the direction of `target`.
float TurnToward(engine::Vector2 centre, engine::Vector2 marker, engine::Vector2 target);

}  // namespace DragPieceRules

}  // namespace game
