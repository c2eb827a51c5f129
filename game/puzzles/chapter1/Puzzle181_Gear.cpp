/*
 * Moves one gear between being dragged, standing still and turning with the train. Each frame it
 * rotates, then asks the puzzle for its driver and copies that gear's state, with the speed
 * reversed and scaled. A press clears the peg, which suspends the drive rule until a release finds
 * a peg again. The motion is delegated to thisRotateObj and thisDraggingGear, which Start must
 * first give the transform.
 */
#include "game/puzzles/chapter1/Puzzle181_Gear.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle181Code.h"
#include "game/puzzles/chapter1/Puzzle181Rules.h"
#include "game/puzzles/motion/MotionRules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle181_Gear);

void Puzzle181_Gear::tranROOT_GEAR(engine::GameObject* peg) {
    _rootGear = peg;
    // Clearing the peg leaves the gear where it is.
    if (!peg) return;
    engine::Vector3 p = peg->transform().position();
    transform().position(engine::Vector3(p.x, p.y, 0));
}

engine::Vector2 Puzzle181_Gear::vPOS() const {
    engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void Puzzle181_Gear::UpdateRotatingState() {
    // Off the pegs the rotate flag stays as it was: a starting gear goes on turning, a lifted one
    // stays stopped.
    if (!_rootGear) return;
    Puzzle181Code* puzzle = thisPuzzle.get();
    Puzzle181_Gear* driver = puzzle ? puzzle->GetConnectedGear(*this) : nullptr;
    thisRotateObj.isAllowRotate = driver && driver->isRorating();
    if (!thisRotateObj.isAllowRotate) return;
    thisRotateObj.fSPEED(
        Puzzle181Rules::DrivenSpeed(driver->thisRotateObj.fSPEED(), driver->fRADIUS, fRADIUS));
    // Runs in each frame the target is driven; a driver was found, so puzzle cannot be null here.
    if (eGear == GEAR::target) puzzle->CheckFinish();
}

void Puzzle181_Gear::Awake() {
    thisTran = gameObject();
}

void Puzzle181_Gear::Start() {
    if (const engine::GameObject* rim = tranDistance.get()) {
        engine::Vector3 p = rim->transform().position();
        // Measured before the gear snaps to its peg below, which could change the distance to a
        // marker that does not move along.
        fRADIUS = engine::Vector2::Distance({p.x, p.y}, vPOS());
    } else {
        Log::Info(gameObject()->name() + ": gear has no rim marker, its radius is 0");
    }
    thisDraggingGear.Start(transform());
    thisRotateObj.Start(transform());
    thisRotateObj.isAllowRotate = eGear == GEAR::starting;
    if (Puzzle181Code* puzzle = thisPuzzle.get()) tranROOT_GEAR(puzzle->GetRootGear(vPOS()));
}

void Puzzle181_Gear::Update() {
    if (!MotionRules::IsRunning()) return;
    // Rotation comes first, so a state or speed set by the drive rule shows from the next frame.
    thisRotateObj.Update();
    UpdateRotatingState();
}

void Puzzle181_Gear::OnMouseDown() {
    if (!MotionRules::IsRunning()) return;
    thisDraggingGear.OnMouseDown();
    tranROOT_GEAR(nullptr);
    // With the peg cleared above, the drive rule cannot turn the gear on again while it is held.
    thisRotateObj.isAllowRotate = false;
    UiSound::PlayOneShot(auGear_Down, 1);
}

void Puzzle181_Gear::OnMouseDrag() {
    if (!MotionRules::IsRunning()) return;
    Puzzle181Code* puzzle = thisPuzzle.get();
    // Only dragging waits for the socket; a press before that still lifts and stops the gear, and
    // the release looks for its peg again.
    if (!puzzle || puzzle->UNLOCKED() || !puzzle->isReadyToPuzzle) return;
    thisDraggingGear.OnMouseDrag();
}

void Puzzle181_Gear::OnMouseUp() {
    if (!MotionRules::IsRunning()) return;
    thisDraggingGear.OnMouseUp();
    Puzzle181Code* puzzle = thisPuzzle.get();
    tranROOT_GEAR(puzzle ? puzzle->GetRootGear(vPOS()) : nullptr);
    // The starting gear drives itself: let go off the pegs it turns again, or a touch would stop the whole
    // train until the scene is opened again.
    if (eGear == GEAR::starting && !_rootGear) thisRotateObj.isAllowRotate = true;
    UiSound::PlayOneShot(auGear_Up, 1);
}

// The peg, the radius and thisTran are left out because Awake and Start derive them.
void Puzzle181_Gear::VisitFields(engine::FieldVisitor& v) {
    v("eGear", eGear);
    v("thisPuzzle", thisPuzzle);
    v("thisRotateObj", thisRotateObj);
    v("thisDraggingGear", thisDraggingGear);
    v("isDebug", isDebug);
    v("auGear_Down", auGear_Down);
    v("auGear_Up", auGear_Up);
    v("tranDistance", tranDistance);
}

}  // namespace game
