#pragma once
#include "engine/content/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the element's rect (a plain rect of its colour without one). fillAmount shows
// the left part only; preserveAspect fits the sprite inside the rect, centred.
class Image : public Graphic {
  public:
    ENGINE_TYPE_NAME(Image)

    Sprite* sprite = nullptr;
    float fillAmount = 1;
    bool preserveAspect = false;

    void VisitFields(FieldVisitor& v) override;
    void Draw(DrawList& list, const DrawList::Source& src, const UINode& node) const override;

    // The part of `rect` the sprite covers.
    Rect DrawRect(Rect rect) const;
};

}  // namespace engine
