/*
 * Lets the player slide knobs between linked points by touch and swipe. A touch picks the knob
 * under the pointer and stores it in thisCurrentButton; the swipe that follows moves that knob
 * along one link and clears the choice. Start must first tie each knob to the point it stands on,
 * since a slide sets out from that point. The win test is separate: Slide does not call
 * CheckFinish itself.
 */
#include "game/puzzles/chapter1/Puzzle11Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle11Rules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle11Code);

bool Puzzle11Code::isFinishPuzzle() const {
    // An empty reference in the list keeps the puzzle unsolved, while an empty list counts as
    // solved.
    for (const auto& button : LIST_BUTTON)
        if (!button || !button->isCorrectPos()) return false;
    return true;
}

Point* Puzzle11Code::GetPoint(engine::Vector2 pos) const {
    // List order decides, not nearness: with two points in range, the earlier one is returned even
    // if the later is closer.
    for (const auto& point : LIST_POINT)
        if (point && engine::Vector2::Distance(point->vPOS(), pos) < Puzzle11Rules::kPickDistance)
            return point.get();
    return nullptr;
}

void Puzzle11Code::UpdateCurrentPointForAllButtons() {
    // A knob with no point in range is passed null rather than skipped.
    for (const auto& button : LIST_BUTTON)
        if (button) button->thisCurrentPoint(GetPoint(button->vPOS()));
}

void Puzzle11Code::Start() {
    Password::Start();
    UpdateCurrentPointForAllButtons();
    Log::Info(std::string("UNLOCKED ") + (UNLOCKED() ? "True" : "False"));
}

void Puzzle11Code::HandleOnTouchBegan() {
    if (!MotionRules::IsRunning()) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* picked =
        thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    // A touch that hits nothing leaves the previous choice standing; only a hit on an object
    // replaces it.
    if (picked) thisCurrentButton = picked->GetComponent<Puzzle11_Button>();
}

void Puzzle11Code::Slide(MotionRules::LINK direction) {
    // Leaving here keeps the chosen knob, unlike a swipe that gets past this line.
    if (!MotionRules::IsRunning() || UNLOCKED()) return;
    if (Puzzle11_Button* button = thisCurrentButton.get())
        if (Point* from = button->thisCurrentPoint())
            if (Point* to = from->Link(direction)) {
                button->thisCurrentPoint(to);
                PlaySoundHitToObj();
            }
    // The choice is dropped whether or not the knob moved, so one touch gives at most one slide; a
    // swipe toward a missing link uses up the touch as well.
    thisCurrentButton = nullptr;
}

void Puzzle11Code::HandleOnSwipeUp() {
    Slide(MotionRules::LINK::Up);
}
void Puzzle11Code::HandleOnSwipeDown() {
    Slide(MotionRules::LINK::Down);
}
void Puzzle11Code::HandleOnSwipeLeft() {
    Slide(MotionRules::LINK::Left);
}
void Puzzle11Code::HandleOnSwipeRight() {
    Slide(MotionRules::LINK::Right);
}

void Puzzle11Code::CheckFinish() {
    if (isFinishPuzzle()) UNLOCKED(true);
}

void Puzzle11Code::OnEnable() {
    Password::OnEnable();
    SwipeDetection* d = thisSwipeDetection.get();
    // Without a detector the base part is still enabled, but no touch or swipe reaches this
    // puzzle.
    if (!d) return;
    d->OnTouchBegan.Subscribe<&Puzzle11Code::HandleOnTouchBegan>(this);
    d->OnTouchEnded.Subscribe<&Puzzle11Code::HandleOnTouchEnded>(this);
    d->OnSwipeUp.Subscribe<&Puzzle11Code::HandleOnSwipeUp>(this);
    d->OnSwipeDown.Subscribe<&Puzzle11Code::HandleOnSwipeDown>(this);
    d->OnSwipeRight.Subscribe<&Puzzle11Code::HandleOnSwipeRight>(this);
    d->OnSwipeLeft.Subscribe<&Puzzle11Code::HandleOnSwipeLeft>(this);
}

void Puzzle11Code::OnDisable() {
    SwipeDetection* d = thisSwipeDetection.get();
    // Each subscription made in OnEnable has its match here; one added there needs its
    // counterpart, or the detector would keep calling a disabled puzzle.
    if (!d) return;
    d->OnTouchBegan.Unsubscribe<&Puzzle11Code::HandleOnTouchBegan>(this);
    d->OnTouchEnded.Unsubscribe<&Puzzle11Code::HandleOnTouchEnded>(this);
    d->OnSwipeUp.Unsubscribe<&Puzzle11Code::HandleOnSwipeUp>(this);
    d->OnSwipeDown.Unsubscribe<&Puzzle11Code::HandleOnSwipeDown>(this);
    d->OnSwipeRight.Unsubscribe<&Puzzle11Code::HandleOnSwipeRight>(this);
    d->OnSwipeLeft.Unsubscribe<&Puzzle11Code::HandleOnSwipeLeft>(this);
}

void Puzzle11Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("thisSwipeDetection", thisSwipeDetection);
    v("LIST_BUTTON", LIST_BUTTON);
    v("LIST_POINT", LIST_POINT);
}

}  // namespace game
