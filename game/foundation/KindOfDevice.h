#pragma once
#include "engine/content/EnumInfo.h"

namespace game {

// Classes the screen by its aspect ratio.
class KindOfDevice {
  public:
    enum class DEVICE : int { phone_16 = 0, phone_21 = 1, tablet = 2 };

    static DEVICE eDevice();        // the current screen
    static float GetScreenRatio();  // width / height, in single precision
    static DEVICE Classify(int width, int height);
};

}  // namespace game

ENGINE_ENUM(game::KindOfDevice::DEVICE, {"phone_16", 0}, {"phone_21", 1}, {"tablet", 2})
