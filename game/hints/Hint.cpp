/*
 * Loads the popup's fields and gives its three buttons empty click listeners, after the Popup base
 * has done its own start and field steps.
 */
#include "game/hints/Hint.h"

#include "engine/content/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Hint);

void Hint::Start() {
    Popup::Start();
    // A slot left unset in the scene is skipped.
    for (engine::Ref<engine::Button>* slot : {&buNextHint, &buPreHint, &buWatchHint})
        if (engine::Button* button = slot->get()) button->onClick.Subscribe(this, button, [] {});
}

void Hint::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buNextHint", buNextHint);
    v("buPreHint", buPreHint);
    v("buWatchHint", buWatchHint);
    v("objWatchHintBlack", objWatchHintBlack);
    v("imaShowingHint", imaShowingHint);
    v("sprEmptyHint", sprEmptyHint);
    v("objNoMoreHints", objNoMoreHints);
    v("txtPrice", txtPrice);
    v("iHintPrice", iHintPrice);
}

}  // namespace game
