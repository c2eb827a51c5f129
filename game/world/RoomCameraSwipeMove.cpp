#include "game/world/RoomCameraSwipeMove.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/world/CameraRules.h"
#include "game/world/MainCode_Gameplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoomCameraSwipeMove);

engine::Transform* RoomCameraSwipeMove::CameraTransform() const {
    engine::GameObject* camera = tranCamera.get();
    return camera ? &camera->transform() : nullptr;
}

void RoomCameraSwipeMove::Start() {
    if (engine::Camera* camera = thisCamera.get()) tranCamera = camera->gameObject();
    if (engine::GameObject* limit = tranLimitMin.get()) minX = limit->transform().position().x;
    if (engine::GameObject* limit = tranLimitMax.get()) maxX = limit->transform().position().x;
}

void RoomCameraSwipeMove::Update() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    // Every touch is judged when it begins, also during a scripted move: a flag left from an earlier touch
    // would otherwise pan the view once the move ends, under the finger of a touch that never asked to.
    const float panDeltaX = FollowPanTouch();
    if (isMoving) {
        engine::Vector3 p = camera->position();
        p = p + (vTargetPos - p) * kScriptedMoveStep;
        camera->position(p);
        if (std::fabs(p.x - vTargetPos.x) < 1.0f) isMoving = false;
        return;
    }
    if (panDeltaX != 0) MoveCamera(panDeltaX);
}

bool RoomCameraSwipeMove::PlayScreenShowsRoomCamera() const {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    // Outside a chapter scene there is no play screen to hide the room camera.
    return !gameplay || gameplay->thisGameplayUI.isMainRoomCameraShowing;
}

float RoomCameraSwipeMove::FollowPanTouch() {
    if (engine::Input::touchCount() != 1) return 0;
    engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // A new touch always decides afresh: the end of an earlier one may have come while the world was
            // stopped or this room was away, and must not let a touch behind a close-up pan the room. A touch
            // that begins while the view glides by script belongs to no pan.
            isSwiping = !isMoving && PlayScreenShowsRoomCamera();
            if (isSwiping) startTouchPosition = touch.position;
            break;
        case engine::TouchPhase::Moved:
            if (isSwiping && std::fabs(touch.deltaPosition.x) > kPanDeadZonePixels)
                return touch.deltaPosition.x;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            isSwiping = false;
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
    return 0;
}

void RoomCameraSwipeMove::MoveCamera(float deltaX) {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    engine::Vector3 p = camera->position();
    p.x = PannedCameraX(p.x, deltaX, swipeSensitivity, minX, maxX);
    camera->position(p);
}

void RoomCameraSwipeMove::MoveHorizontalTo(engine::Vector3 target, float speed) {
    engine::Transform* camera = CameraTransform();
    if (!camera) {
        // Not started yet: take the camera now, so a move asked for early is not lost.
        if (engine::Camera* c = thisCamera.get()) tranCamera = c->gameObject();
        camera = CameraTransform();
        if (!camera) return;
    }
    engine::Vector3 current = camera->position();
    vCurrenPos = current;
    vTargetPos = engine::Vector3{target.x, current.y, current.z};
    fSpeed = speed;
    isMoving = true;
}

void RoomCameraSwipeMove::MoveToPrePos() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    MoveHorizontalTo(vCurrenPos, fSpeed);
}

void RoomCameraSwipeMove::VisitFields(engine::FieldVisitor& v) {
    v("thisCamera", thisCamera);
    v("swipeSensitivity", swipeSensitivity);
    v("moveSpeed", moveSpeed);
    v("tranLimitMin", tranLimitMin);
    v("tranLimitMax", tranLimitMax);
    v("minX", minX);
    v("maxX", maxX);
    v("fMinDisToMoveCamera", fMinDisToMoveCamera);
}

}  // namespace game
