/*
 * Draws the element through SpriteDraw::Emit, with DrawRect deciding how much of the laid-out rect
 * the sprite covers.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/render/SpriteDraw.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::VisitFields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("fillAmount", fillAmount);
    v("raycastTarget", raycastTarget);
    v("preserveAspect", preserveAspect);
}

Rect Image::DrawRect(Rect rect) const {
    if (!preserveAspect || !sprite) return rect;
    Vector2 s = sprite->pixelSize();
    // An empty side would give a division by zero or a meaningless ratio.
    if (s.x <= 0 || s.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio makes both sides fit: a 200x100 sprite in a 100x100 rect gets k = 0.5 and
    // becomes 100x50, with 25 free below and above.
    float k = std::min(rect.width / s.x, rect.height / s.y);
    float w = s.x * k, h = s.y * k;
    return Rect{rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

void Image::Draw(DrawList& list, const DrawList::Source& src, const UINode& node) const {
    SpriteDraw::Emit(list, src, sprite, Affine2::UnitTo(DrawRect(node.screen)), DrawColor(node), fillAmount,
                     false, false);
}

}  // namespace engine
