/*
 * Puts a caption on screen and starts its voice; a null text target skips only the caption.
 */
#include "game/frontend/TextVoice.h"

#include "game/ui/UiSound.h"

namespace game {

void TextVoice::Show(engine::Text* txt) const {
    if (txt) txt->text = strText;
    UiSound::PlayOneShot(auVoice, 1);
}

void TextVoice::VisitFields(engine::FieldVisitor& v) {
    v("strText", strText);
    v("auVoice", auVoice);
}

}  // namespace game
