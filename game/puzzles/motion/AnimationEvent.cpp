/*
 * Maps the method names received by ReceiveInvoke to two events, returning false for a name it
 * does not know.
 */
#include "game/puzzles/motion/AnimationEvent.h"

#include "engine/content/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationEvent);

void AnimationEvent::StartAnimation() {
    OnStarting.Post();
}

void AnimationEvent::Finish() {
    // Completion is posted before the flag is read and the object switched off; with no object
    // set, the post is all that happens.
    OnCompleted.Post();
    if (!isDisableObjWhenFinished) return;
    if (engine::GameObject* object = objAnimation.get()) object->SetActive(false);
}

bool AnimationEvent::ReceiveInvoke(std::string_view method) {
    if (method == "StartAnimation") {
        StartAnimation();
        return true;
    }
    if (method == "Finish") {
        Finish();
        return true;
    }
    return false;
}

void AnimationEvent::VisitFields(engine::FieldVisitor& v) {
    v("objAnimation", objAnimation);
    v("isDisableObjWhenFinished", isDisableObjWhenFinished);
}

}  // namespace game
