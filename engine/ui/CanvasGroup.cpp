/*
 * Answers whether the canvas groups around an object let it be used, by climbing from the object
 * to its root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::VisitFields(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    // One enabled group that is not interactable blocks everything below it, and a nearer
    // interactable group cannot undo that. A null object is allowed.
    for (const GameObject* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g && g->isActiveAndEnabled() && !g->interactable)
                return false;
    return true;
}

}  // namespace engine
