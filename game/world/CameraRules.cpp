#include "game/world/CameraRules.h"

#include <algorithm>

namespace game {

float FittedOrthographicSize(float authoredSize, float aspect) {
    // A screen with no width yet (a window still being made) would give an endless size, kept for good.
    if (!(aspect > 0)) return authoredSize;
    if (aspect < kWidestAspect) return (kWidestAspect / aspect) * authoredSize;
    return authoredSize;
}

float PannedCameraX(float x, float fingerDeltaX, float sensitivity, float minX, float maxX) {
    float next = x - fingerDeltaX * sensitivity;
    // Bounds given the wrong way round still pin the camera rather than throwing it to one end.
    if (minX > maxX) std::swap(minX, maxX);
    return std::clamp(next, minX, maxX);
}

}  // namespace game
