#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/ShapeKind.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Sprite;

enum class DrawKind {
    Clear,   // a camera fills its pixel rect with its background colour
    Sprite,  // a textured (or, with no image, plain) quad
    Shape,   // a filled and/or outlined polygon
    Line,    // a polyline
    Text
};

// One thing to draw, in screen pixels (origin bottom-left, y up). Colours are already clamped to 0..1.
// Points, text and the source name live in the owning DrawList's pools.
struct DrawPrimitive {
    DrawKind kind = DrawKind::Sprite;
    uint64_t objectId = 0;  // instance id of the object it came from
    uint32_t nameOffset = 0, nameLength = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Rect clip;    // nothing is drawn outside it (the camera's pixel rect or the screen)
    Color color;  // Clear, Sprite tint, Line, Text

    // Sprite: corners bottom-left, bottom-right, top-right, top-left. `uv` is the part of the image from
    // the bottom-left corner to the top-right one (a negative extent mirrors); fill is already applied.
    const Sprite* sprite = nullptr;
    Vector2 quad[4];
    Rect uv{0, 0, 1, 1};
    float fillAmount = 1;

    // Shape and Line.
    ShapeKind shape = ShapeKind::Polygon;
    Color fill;
    Color outline;
    float outlineWidth = 0;  // Shape outline; Line width
    uint32_t pointOffset = 0, pointCount = 0;
    bool closed = false;

    // Text (and the rect of Clear).
    uint32_t textOffset = 0, textLength = 0;
    float fontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Rect rect;
};

}  // namespace engine
