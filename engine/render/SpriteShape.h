#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/ShapeKind.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class FieldVisitor;

// One vector shape of a sprite. Coordinates are sprite pixels: origin bottom-left, the sprite spanning
// size * pixelsPerUnit, so shapes scale with whatever the sprite is drawn into.
struct SpriteShape {
    ShapeKind kind = ShapeKind::Rect;
    Rect rect;                    // rect, roundedRect, ellipse (its box) and text (its box)
    float radius = 0;             // corners of a roundedRect
    std::vector<Vector2> points;  // polygon corners; line points
    Color fill = Color::white();  // inside; the letters of a text
    Color outline = Color::black();
    float outlineWidth = 0;  // no outline when 0; a line is all outline and is 1 pixel wide when 0
    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void VisitFields(FieldVisitor& v);

    // The outline of an ellipse or rounded rect in sprite pixels, made once (it costs trigonometry) and
    // again whenever the kind, rect or radius it was made from change.
    struct KeptOutline {
        ShapeKind kind = ShapeKind::Text;
        Rect rect;
        float radius = 0;
        std::vector<Vector2> points;
    };
    mutable KeptOutline keptOutline;
};

}  // namespace engine
