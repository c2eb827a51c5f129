/*
 * Lets the lever go on only while the target gear turns, then has the puzzle check whether it is
 * solved.
 */
#include "game/puzzles/chapter1/Puzzle181_Switch.h"

#include "engine/content/FieldVisitor.h"
#include "game/puzzles/chapter1/Puzzle181Code.h"
#include "game/puzzles/chapter1/Puzzle181_Gear.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle181_Switch);

void Puzzle181_Switch::Start() {
    Closet* lever = thisSwitch.get();
    if (!lever) return;
    const Puzzle181Code* puzzle = thisPuzzle.get();
    // The lever's position is derived from the solved state, so a solved puzzle starts with it on.
    lever->Open(puzzle && puzzle->UNLOCKED());
}

void Puzzle181_Switch::OnMouseUp() {
    if (!MotionRules::IsRunning()) return;
    Closet* lever = thisSwitch.get();
    const Puzzle181_Gear* target = thisTargetGear.get();
    // A lever that is already on is refused as well, so it cannot be pulled twice.
    if (!lever || !target || !target->isRorating() || lever->isOpening()) {
        UiSound::PlayOneShot(auCannot, 1);
        return;
    }
    // Must come before CheckFinish, which requires an open lever.
    lever->Open(true);
    if (Puzzle181Code* puzzle = thisPuzzle.get()) puzzle->CheckFinish();
    UiSound::PlayOneShot(auSwitch, 1);
}

void Puzzle181_Switch::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("thisTargetGear", thisTargetGear);
    v("thisSwitch", thisSwitch);
    v("auSwitch", auSwitch);
    v("auCannot", auCannot);
}

}  // namespace game
