/*
 * Unlocks the sundial when all listed arrows point right, and shows the rating popup once the
 * solve is finished.
 */
#include "game/puzzles/chapter1/Puzzle15Code.h"

#include "engine/content/FieldVisitor.h"
#include "game/puzzles/chapter1/Puzzle15_Arrow.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle15Code);

void Puzzle15Code::CheckFinish() {
    // A null entry blocks the solve, like an arrow pointing wrong.
    for (const auto& arrow : LIST_ARROW)
        if (!arrow || !arrow->isCorrectPos()) return;
    UNLOCKED(true);
}

void Puzzle15Code::SetFinish() {
    Password::SetFinish();
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::rate_us);
}

void Puzzle15Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("LIST_ARROW", LIST_ARROW);
}

}  // namespace game
