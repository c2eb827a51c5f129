/*
 * Puts a short message on a board object and restarts the board each time; the text and the board
 * are checked separately, so either may be unset.
 */
#include "game/world/NoteText.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void NoteText::ShowContenct(const std::string& text) {
    if (text.empty()) return;
    if (engine::Text* content = txtContent.get()) content->text = text;
    if (engine::GameObject* board = objBoard.get()) {
        board->SetActive(true);
        board->SetActive(false);
        board->SetActive(true);
    }
}

void NoteText::ShowCabinLocked() {
    ShowContenct("locked");
}

// Runs from the scene controller's delayed Init, so a message shown before then is wiped.
void NoteText::Start() {
    if (engine::GameObject* board = objBoard.get()) board->SetActive(false);
    if (engine::Text* content = txtContent.get()) content->text.clear();
}

void NoteText::VisitFields(engine::FieldVisitor& v) {
    v("objBoard", objBoard);
    v("txtContent", txtContent);
}

}  // namespace game
