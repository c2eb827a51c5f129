#pragma once
#include "engine/content/EnumInfo.h"

namespace engine {

// The vector shapes a sprite can be made of.
enum class ShapeKind { Rect, RoundedRect, Ellipse, Polygon, Line, Text };

}  // namespace engine

ENGINE_ENUM(engine::ShapeKind, {"rect", 0}, {"roundedRect", 1}, {"ellipse", 2}, {"polygon", 3}, {"line", 4},
            {"text", 5})
