#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

// Pans a room's camera sideways with one finger, within the x of two limit objects, and moves it by
// script for the hint highlight. Idle, panning (isSwiping) or moving by script (isMoving); acts only while
// the game is Running.
class RoomCameraSwipeMove : public engine::Component {
  public:
    ENGINE_TYPE_NAME(RoomCameraSwipeMove)

    engine::Ref<engine::Camera> thisCamera;
    float swipeSensitivity = 0.01f;
    float moveSpeed = 5;
    engine::Ref<engine::GameObject> tranLimitMin;
    engine::Ref<engine::GameObject> tranLimitMax;
    float minX = -10;
    float maxX = 10;
    engine::Vector2 startTouchPosition;
    engine::Vector2 touchPosition;
    float fMinDisToMoveCamera = 30;
    bool isSwiping = false;
    bool isMoving = false;
    engine::Vector3 vCurrenPos;
    engine::Vector3 vTargetPos;
    float fSpeed = 0;

    // Starts a scripted move to the target's x; the present position becomes the return point.
    void MoveHorizontalTo(engine::Vector3 target, float speed);
    // Back to the return point of the last scripted move (only while Running).
    void MoveToPrePos();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    engine::Transform* CameraTransform() const;
    void MoveCamera(float deltaX);
    // Follows the one touch's phases; the horizontal movement to pan by this frame, or 0.
    float FollowPanTouch();
    bool PlayScreenShowsRoomCamera() const;

    // The camera's object, taken when it starts; the transform is read through it so it never dangles.
    engine::Ref<engine::GameObject> tranCamera;
};

}  // namespace game
