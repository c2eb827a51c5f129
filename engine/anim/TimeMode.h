#pragma once
#include "engine/content/EnumInfo.h"

namespace engine {

// Which clock an animator or director follows: scaled game time, or real time (runs while the game is
// paused by timeScale 0).
enum class TimeMode { Scaled, Unscaled };

float DeltaFor(TimeMode mode);

}  // namespace engine

ENGINE_ENUM(engine::TimeMode, {"Scaled", 0}, {"Unscaled", 1})
