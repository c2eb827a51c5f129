/*
 * Widens the base's shown rule with the puzzle's unlocked state and can take the hint id from the
 * asset.
 */
#include "game/hints/PuzzleHint.h"

#include "game/foundation/PuzzleIDData.h"

namespace game {

ENGINE_REGISTER_ASSET(PuzzleHint);

bool PuzzleHint::IsShown() const {
    return IsInShownList() || (_PuzzleData && _PuzzleData->isUnlocked());
}

void PuzzleHint::AutoSetID() {
    // An asset with an empty name uses its asset id.
    _id = name().empty() ? id() : name();
}

void PuzzleHint::VisitFields(engine::FieldVisitor& v) {
    HintDataBase::VisitFields(v);
    v("_PuzzleData", _PuzzleData);
}

}  // namespace game
