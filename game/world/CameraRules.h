#pragma once

namespace game {

// The widest screen the content is framed for: 21:9.
inline constexpr float kWidestAspect = 21.f / 9.f;

// A camera's orthographic size on a screen of `aspect` (width over height): narrower screens than 21:9
// see more height, so the room's width stays in view; 21:9 and wider, and a screen without a width, keep the
// authored size.
float FittedOrthographicSize(float authoredSize, float aspect);

// One step of a scripted camera move: 15% of the way that is left.
inline constexpr float kScriptedMoveStep = 0.15f;
// The pan follows the finger only for movements of more than this many pixels in a frame.
inline constexpr float kPanDeadZonePixels = 1.f;

// The pan's new camera x for a finger that moved `fingerDeltaX` pixels, kept within [minX, maxX].
float PannedCameraX(float x, float fingerDeltaX, float sensitivity, float minX, float maxX);

}  // namespace game
