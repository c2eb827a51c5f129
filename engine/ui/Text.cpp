/*
 * Emits one text primitive for the element's rect, or none for an empty string.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::VisitFields(FieldVisitor& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("color", color);
    v("alignment", alignment);
    v("raycastTarget", raycastTarget);
}

void Text::Draw(DrawList& list, const DrawList::Source& src, const UINode& node) const {
    if (text.empty()) return;
    DrawPrimitive& p = list.Add(DrawKind::Text, src);
    p.rect = node.screen;
    p.color = DrawColor(node);
    // Only the vertical scale affects the font, and fabs keeps a flipped element's size positive:
    // 24 at unitScale 2 and scale -0.5 gives 24.
    p.fontSize = std::max(0.f, fontSize) * node.unitScale * std::fabs(node.frame.ay.y);
    p.alignment = alignment;
    list.SetText(p, text);
}

}  // namespace engine
