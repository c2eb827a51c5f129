/*
 * Steps one intro page through its lines, with iIndex as its only progress state.
 */
#include "game/frontend/IntroVoice.h"

namespace game {

void IntroVoice::Show() {
    if (engine::GameObject* image = objImage.get()) image->SetActive(true);
    // With three lines, iIndex 2 stops here, so the increment never indexes past the end.
    if (isCompleted()) return;
    ++iIndex;
    LIST_TEXTVOICE[static_cast<size_t>(iIndex)].Show(txtTextVoice.get());
}

void IntroVoice::Hide() {
    if (engine::GameObject* image = objImage.get()) image->SetActive(false);
    if (engine::Text* text = txtTextVoice.get()) text->text.clear();
}

void IntroVoice::VisitFields(engine::FieldVisitor& v) {
    v("objImage", objImage);
    v("LIST_TEXTVOICE", LIST_TEXTVOICE);
}

}  // namespace game
