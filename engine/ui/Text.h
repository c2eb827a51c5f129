#pragma once
#include <string>

#include "engine/content/Registry.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A string laid out in the element's rect. fontSize is in canvas units.
class Text : public Graphic {
  public:
    ENGINE_TYPE_NAME(Text)

    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void VisitFields(FieldVisitor& v) override;
    void Draw(DrawList& list, const DrawList::Source& src, const UINode& node) const override;
};

}  // namespace engine
