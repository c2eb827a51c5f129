/*
 * Works out the colour an element is drawn with, clamping only after group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/SpriteDraw.h"

namespace engine {

Color Graphic::DrawColor(const UINode& node) const {
    Color c = SpriteDraw::Multiply(color, stateTint);
    c.a *= node.alpha;
    return SpriteDraw::Clamp(c);
}

}  // namespace engine
