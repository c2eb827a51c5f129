/*
 * Turns a touch into a swipe on a scene object. The start of the position action stores place and
 * time; its cancel stores the end point and tests for a quick swipe, and only then is the object
 * under the end point looked up and told the direction. The action set lives from Awake to
 * Release, and enabling or disabling the component switches it on or off.
 */
#include "game/world/PlayerInputManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/world/ClickableObject.h"
#include "game/world/SwipeRules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerInputManager);

// After OnDestroy has already released the controls, this second Release finds none and returns.
PlayerInputManager::~PlayerInputManager() {
    Release();
}

void PlayerInputManager::Awake() {
    controls = std::make_unique<InputPlayer>();
    engine::InputAction* position = controls->PlayerTouch().TouchPosition();
    // Without the action the set is kept, but no touch is listened to.
    if (!position) return;
    startedToken_ = position->started.Subscribe(
        this, nullptr, [this](const engine::InputActionContext& c) { HandleTouchStarted(c); });
    canceledToken_ = position->canceled.Subscribe(
        this, nullptr, [this](const engine::InputActionContext& c) { HandleTouchCanceled(c); });
}

void PlayerInputManager::OnEnable() {
    if (controls) controls->Enable();
}

void PlayerInputManager::OnDisable() {
    if (controls) controls->Disable();
}

void PlayerInputManager::OnDestroy() {
    Release();
}

void PlayerInputManager::Release() {
    // Disabling cancels a touch in progress; the listeners go first so no swipe is judged on the way out.
    if (!controls) return;
    if (engine::InputAction* position = controls->PlayerTouch().TouchPosition()) {
        position->started.Unsubscribe(startedToken_);
        position->canceled.Unsubscribe(canceledToken_);
    }
    controls->Disable();
    controls.reset();
}

void PlayerInputManager::HandleTouchStarted(const engine::InputActionContext& context) {
    vStartPosition = context.ReadValue<engine::Vector2>();
    fStartTime = engine::Time::time();
    engine::Log::Info("started");
}

void PlayerInputManager::HandleTouchCanceled(const engine::InputActionContext& context) {
    vEndPosition = context.ReadValue<engine::Vector2>();
    engine::Log::Info("vEndPosition");
    // The move is end minus start: from (100, 200) to (300, 210) it is (200, 10).
    if (IsQuickSwipe(engine::Time::time() - fStartTime, vEndPosition - vStartPosition)) DetectSwipe();
}

void PlayerInputManager::DetectSwipe() {
    engine::Camera* camera = thisCamera.get();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3{vEndPosition.x, vEndPosition.y, 0});
    // The ray has a zero direction, so the query is about the end point itself and not a path from
    // where the touch began.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2{world.x, world.y}, engine::Vector2{0, 0});
    if (!hit) return;
    ClickableObject* target = hit.collider->gameObject()->GetComponent<ClickableObject>();
    if (!target) return;
    switch (ClassifyQuickSwipe(vEndPosition - vStartPosition)) {
        case SwipeKind::Up:
            target->OnSwipeUp();
            break;
        case SwipeKind::Down:
            target->OnSwipeDown();
            break;
        case SwipeKind::Right:
            target->OnSwipeRight();
            break;
        // Left shares this branch with whatever other kind the classifier returns, so a target
        // that was hit gets exactly one call.
        default:
            target->OnSwipeLeft();
            break;
    }
}

void PlayerInputManager::VisitFields(engine::FieldVisitor& v) {
    v("thisCamera", thisCamera);
}

}  // namespace game
