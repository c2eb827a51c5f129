#pragma once
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform. Higher sorting layers, then higher orders, draw
// on top; ties go to the later object in hierarchy order. Pointer probes use the same key.
class SpriteRenderer : public Component {
  public:
    ENGINE_TYPE_NAME(SpriteRenderer)

    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    int sortingLayerIndex() const;
};

}  // namespace engine
