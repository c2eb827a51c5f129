/*
 * Switches a button group by writing three canvas group settings together, without changing
 * whether the object is active.
 */
#include "game/world/CanvasGroupController.h"

#include "engine/content/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CanvasGroupController);

void CanvasGroupController::ShowUI() {
    engine::CanvasGroup* group = uiGroup.get();
    if (!group) return;
    group->alpha = 1;
    group->interactable = true;
    group->blocksRaycasts = true;
}

void CanvasGroupController::HideUI() {
    engine::CanvasGroup* group = uiGroup.get();
    if (!group) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
}

bool CanvasGroupController::isShowing() const {
    engine::CanvasGroup* group = uiGroup.get();
    // Transparency or lost interactability alone is enough to read as hidden; blocksRaycasts is
    // not consulted.
    return group && group->alpha > 0 && group->interactable;
}

void CanvasGroupController::VisitFields(engine::FieldVisitor& v) {
    v("uiGroup", uiGroup);
}

}  // namespace game
