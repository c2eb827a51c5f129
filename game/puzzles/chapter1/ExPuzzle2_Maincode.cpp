/*
 * Shows one unfinished board at a time and unlocks the puzzle when none is left. A finished level
 * raises its event, the handler runs CheckFinish, and only if the puzzle is still locked does
 * NewLevel bring up the next board.
 */
#include "game/puzzles/chapter1/ExPuzzle2_Maincode.h"

#include "engine/content/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExPuzzle2_Maincode);

void ExPuzzle2_Maincode::NewLevel() {
    // Hiding everything first leaves at most one board active, whichever was shown before.
    for (const auto& level : LIST_LEVEL)
        if (level) level->isActive(false);
    for (const auto& level : LIST_LEVEL)
        if (level && !level->isFinished()) {
            level->isActive(true);
            return;
        }
}

void ExPuzzle2_Maincode::HandleOnLevelFinished() {
    // CheckFinish must run first, as its result decides whether to move on; after the last level
    // NewLevel is skipped, so that board is not hidden.
    CheckFinish();
    if (!UNLOCKED()) NewLevel();
}

void ExPuzzle2_Maincode::CheckFinish() {
    for (const auto& level : LIST_LEVEL)
        if (level && !level->isFinished()) return;
    UNLOCKED(true);
}

void ExPuzzle2_Maincode::OnEnable() {
    Password::OnEnable();
    for (const auto& level : LIST_LEVEL)
        if (level) level->OnLevelFinished.Subscribe<&ExPuzzle2_Maincode::HandleOnLevelFinished>(this);
    NewLevel();
}

void ExPuzzle2_Maincode::OnDisable() {
    for (const auto& level : LIST_LEVEL)
        if (level) level->OnLevelFinished.Unsubscribe<&ExPuzzle2_Maincode::HandleOnLevelFinished>(this);
}

void ExPuzzle2_Maincode::ResetPuzzle() {
    for (const auto& level : LIST_LEVEL)
        if (level) level->ResetLevel();
    NewLevel();
}

void ExPuzzle2_Maincode::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("LIST_LEVEL", LIST_LEVEL);
}

}  // namespace game
