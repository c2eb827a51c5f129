#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UINode.h"

namespace engine {

// Base of the UI elements that draw and that pointer rays can hit.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Engine side: a button's state tint, multiplied into the colour when drawn.
    Color stateTint = Color::white();

    // Colour as drawn: tint and group alpha applied, every channel clamped to 0..1.
    Color DrawColor(const UINode& node) const;
    virtual void Draw(DrawList& list, const DrawList::Source& src, const UINode& node) const = 0;
};

}  // namespace engine
