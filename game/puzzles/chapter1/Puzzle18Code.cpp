/*
 * Gates a card puzzle at two moments: OnEnable works out the lock from the other puzzle and the
 * gem sockets, while Clicked asks about the other puzzle again on each tap. Puzzle18Rules makes
 * the decisions; this component gathers their inputs and leaves the rest to PasswordCard.
 */
#include "game/puzzles/chapter1/Puzzle18Code.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle18Rules.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle18Code);

bool Puzzle18Code::isCollectionGemDone() const {
    std::vector<bool> complete;
    for (const auto& ref : ListGemCollection) complete.push_back(ref && ref->isComplete());
    return Puzzle18Rules::AreSocketsComplete(complete);
}

bool Puzzle18Code::isMachineSolved() const {
    const Password* machine = thisMachinePuzzle.get();
    if (!machine) return true;
    // A machine whose room has not woken yet has not read its solved state; the chapter record has it.
    const PuzzleIDData* id = machine->PUZZLE_DATA();
    return machine->UNLOCKED() || (id && id->isUnlocked());
}

void Puzzle18Code::Clicked() {
    // The gems are not tested here; they act only through the lock set in OnEnable.
    if (!Puzzle18Rules::HearsTap(GameLoop::Current() == GameLoop::STATE::Running, isMachineSolved())) return;
    PasswordCard::Clicked();
}

void Puzzle18Code::SetFinish() {
    PasswordCard::SetFinish();
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::rate_us);
}

void Puzzle18Code::OnEnable() {
    PasswordCard::OnEnable();
    if (!thisMachinePuzzle)
        Log::Info(gameObject()->name() + ": the card puzzle names no machine puzzle, only the gems gate it");
    // Set after the base OnEnable, so this value stands over any lock state left by that call.
    IS_LOCKED_PUZZLE(Puzzle18Rules::IsCardSetLocked(isMachineSolved(), isCollectionGemDone()));
}

void Puzzle18Code::VisitFields(engine::FieldVisitor& v) {
    PasswordCard::VisitFields(v);
    v("thisMachinePuzzle", thisMachinePuzzle);
    v("ListGemCollection", ListGemCollection);
}

}  // namespace game
