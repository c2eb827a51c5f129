/*
 * Sorts a screen into one of three classes by its width divided by its height.
 */
#include "game/foundation/KindOfDevice.h"

#include "engine/core/Screen.h"

namespace game {

KindOfDevice::DEVICE KindOfDevice::Classify(int width, int height) {
    // Guards the division below.
    if (height <= 0) return DEVICE::phone_16;
    const float r = static_cast<float>(width) / static_cast<float>(height);
    // 2400x1080 gives 2.22, so phone_21; 1920x1080 gives 1.78, so phone_16; 2048x1536 gives 1.33,
    // so tablet.
    if (r >= 2.0f) return DEVICE::phone_21;
    if (r <= 1.53f) return DEVICE::tablet;  // also every screen taller than it is wide
    return DEVICE::phone_16;
}

float KindOfDevice::GetScreenRatio() {
    const int h = engine::Screen::height();
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

KindOfDevice::DEVICE KindOfDevice::eDevice() {
    return Classify(engine::Screen::width(), engine::Screen::height());
}

}  // namespace game
