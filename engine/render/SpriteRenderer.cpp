#include "engine/render/SpriteRenderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/Physics2D.h"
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

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    (void)g_wired;
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
}

int SpriteRenderer::sortingLayerIndex() const {
    return SortingLayer::Resolve(sortingLayerName);
}

}  // namespace engine
