/*
 * Decides whether a button may be used and colours its target graphic to match, from a press flag
 * that the event system sets and clears.
 */
#include "engine/ui/Button.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::VisitFields(FieldVisitor& v) {
    v("interactable", interactable);
    v("targetGraphic", targetGraphic);
    v("normalColor", normalColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // The disabled colour is tested first, so a button held down while a group blocks it does not
    // look pressed.
    g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::LateUpdate() {
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    // Puts back the normal colour so the graphic does not keep a pressed or disabled tint.
    if (Graphic* g = targetGraphic.get()) g->stateTint = normalColor;
}

}  // namespace engine
