#include "engine/render/SpriteRenderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RendererChanges.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

namespace {
// A collider is drawn as the sprite on its own object, or else the first one below it.
Physics2D::SortingKey KeyOf(const GameObject* object) {
    if (!object) return {SortingLayer::IndexOf(SortingLayer::kDefault), 0};
    const SpriteRenderer* r = object->GetComponent<SpriteRenderer>();
    if (!r || !r->isActiveAndEnabled()) r = object->GetComponentInChildren<SpriteRenderer>(false);
    if (!r) return {SortingLayer::IndexOf(SortingLayer::kDefault), 0};
    return {r->sortingLayerIndex(), r->sortingOrder};
}
const bool g_wired = (Physics2D::SetSortingKeyProvider(&KeyOf), true);
}  // namespace

SpriteRenderer::~SpriteRenderer() {
    RendererChanges::Forget(this);
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    (void)g_wired;
    // Through the field, so that a reference resolved after the visit still notes the change.
    v.AssetRef(
        "sprite", typeid(Sprite), [this]() -> Asset* { return sprite.value(); },
        [this](Asset* a) {
            auto* s = dynamic_cast<Sprite*>(a);
            if (a && !s) return false;
            sprite = s;
            return true;
        });
    v("color", color.storage());
    v("flipX", flipX.storage());
    v("flipY", flipY.storage());
    v("sortingLayerName", sortingLayerName.storage());
    v("sortingOrder", sortingOrder.storage());
    if (v.isReading()) FieldChanged();
}

int SpriteRenderer::sortingLayerIndex() const {
    if (layerIndex_ < 0 || layersVersion_ != SortingLayer::version()) {
        layerIndex_ = SortingLayer::Resolve(sortingLayerName.value());
        layersVersion_ = SortingLayer::version();
    }
    return layerIndex_;
}

void SpriteRenderer::FieldChanged() {
    layerIndex_ = -1;
    RendererChanges::Note(this);
}

}  // namespace engine
