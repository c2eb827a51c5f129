/*
 * Follows touch 0 from frame to frame and posts events for its start, its end and what it amounted
 * to. Update stores one position on Began and one on Ended, and DetectSwipe classifies the
 * difference, so both must be set before it runs. Nothing is posted while the finger moves or
 * rests.
 */
#include "game/world/SwipeDetection.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/world/SwipeRules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SwipeDetection);

void SwipeDetection::Update() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    if (engine::Input::touchCount() <= 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            startTouchPos = touch.position;
            OnTouchBegan.Post();
            break;
        // OnTouchEnded goes out before the click or swipe. A canceled touch takes the default
        // branch and posts neither.
        case engine::TouchPhase::Ended:
            endTouchPos = touch.position;
            OnTouchEnded.Post();
            DetectSwipe();
            break;
        default:
            break;
    }
}

void SwipeDetection::DetectSwipe() {
    // With the default 50, a travel of (60, -20) is about 63 long and posts OnSwipeRight; (30, 20)
    // is about 36 and posts OnClick.
    switch (ClassifyTouch(endTouchPos - startTouchPos, minSwipeDistance)) {
        case SwipeKind::Click:
            OnClick.Post();
            break;
        case SwipeKind::Right:
            OnSwipeRight.Post();
            Log::Info("Swipe Right");
            break;
        case SwipeKind::Left:
            OnSwipeLeft.Post();
            Log::Info("Swipe Left");
            break;
        case SwipeKind::Up:
            OnSwipeUp.Post();
            Log::Info("Swipe Up");
            break;
        case SwipeKind::Down:
            OnSwipeDown.Post();
            Log::Info("Swipe Down");
            break;
    }
}

void SwipeDetection::VisitFields(engine::FieldVisitor& v) {
    v("startTouchPos", startTouchPos);
    v("endTouchPos", endTouchPos);
    v("minSwipeDistance", minSwipeDistance);
}

}  // namespace game
