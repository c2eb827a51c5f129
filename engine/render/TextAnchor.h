/*
 * Nine positions for text in a box, with a name and number listed for each.
 */
#pragma once
#include "engine/content/EnumInfo.h"

namespace engine {

// Where text sits in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine

// The numbers follow the declaration order above, so MiddleCenter, the fifth, is 4.
ENGINE_ENUM(engine::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
            {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})
