/*
 * Hooks the button's click at start; without a button nothing is subscribed, and a click whose
 * target resolves to null does nothing.
 */
#include "engine/play/ToggleOnClick.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ToggleOnClick);

void ToggleOnClick::VisitFields(FieldVisitor& v) {
    v("buToggle", buToggle);
    v("objTarget", objTarget);
}

void ToggleOnClick::Start() {
    if (!buToggle) return;
    buToggle->onClick.Subscribe(this, nullptr, [this] {
        if (GameObject* t = objTarget.get()) t->SetActive(!t->activeSelf());
    });
}

}  // namespace engine
