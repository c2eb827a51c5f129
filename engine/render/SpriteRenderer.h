#pragma once
#include <cstdint>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RendererField.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform. Higher sorting layers, then higher orders, draw
// on top; ties go to the later object in hierarchy order. Pointer probes use the same key.
// Its fields note their own assignment (RendererField), so that the world pass reads only the renderers
// that changed since the last frame.
class SpriteRenderer : public Component {
  public:
    ENGINE_TYPE_NAME(SpriteRenderer)
    SpriteRenderer() = default;
    ~SpriteRenderer() override;

    RendererField<Sprite*, SpriteRenderer> sprite{this, nullptr};
    RendererField<Color, SpriteRenderer> color{this, Color::white()};
    RendererField<bool, SpriteRenderer> flipX{this, false};
    RendererField<bool, SpriteRenderer> flipY{this, false};
    RendererField<std::string, SpriteRenderer> sortingLayerName{this, "Default"};
    RendererField<int, SpriteRenderer> sortingOrder{this, 0};

    void VisitFields(FieldVisitor& v) override;

    // The layer of sortingLayerName, kept until the name or the layers change.
    int sortingLayerIndex() const;

    // Engine side. Any field assigned: the layer is looked up again and the world pass told.
    void FieldChanged();
    uint32_t changeSlot_ = ~0u;  // where RendererChanges lists it, while it does
    uint32_t drawIndex_ = ~0u;   // where the world pass's walk found it

  private:
    mutable int layerIndex_ = -1;
    mutable uint64_t layersVersion_ = 0;
};

}  // namespace engine
