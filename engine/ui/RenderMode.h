#pragma once
#include "engine/content/EnumInfo.h"

namespace engine {

// How a canvas reaches the screen: over everything, or in a camera's viewport.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

}  // namespace engine

ENGINE_ENUM(engine::RenderMode, {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1})
