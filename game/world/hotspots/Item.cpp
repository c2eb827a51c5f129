/*
 * Remembers where the pointer went down and came up, and counts the pair as a tap when the two
 * points nearly coincide. A tap opens the close-up while isNeedToZoom is set and the camera is not
 * showing yet; otherwise it reaches the virtual OnClicked. An object with a close-up therefore
 * takes one tap to zoom and another to act.
 */
#include "game/world/hotspots/Item.h"

#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/ui/UiSound.h"
#include "game/world/UITouchCheck.h"

namespace game {

namespace {
constexpr float kTapDistance = 0.2f;

// The world takes touches only while it runs and the pointer is over no screen UI.
bool WorldTakesPointer() {
    return GameLoop::Current() == GameLoop::STATE::Running && !UITouchCheck::IsPointerOverUIObject();
}

engine::Vector2 Pointer() {
    engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}
}  // namespace

bool IsTapDistance(engine::Vector2 down, engine::Vector2 up) {
    // The limit is below one pixel: a press at (100, 50) and a release at (101, 50) are 1 apart,
    // which is no tap.
    return engine::Vector2::Distance(down, up) < kTapDistance;
}

bool Item::isClicked() const {
    return IsTapDistance(vInputDown, vInputUp);
}

void Item::OnMouseDown() {
    if (!WorldTakesPointer()) return;
    vInputDown = Pointer();
}

void Item::OnMouseUpAsButton() {
    // Tested again on release, because the game may have stopped running or screen UI may have
    // come under the pointer since the press.
    if (!WorldTakesPointer()) return;
    vInputUp = Pointer();
    if (!isClicked()) return;
    if (isNeedToZoom && CanOpenCloseUp())
        OpenCloseUp();
    else
        OnClicked();
}

void Item::OnClicked() {
    PlayTouching();
}

void Item::PlayTouching() const {
    UiSound::PlayOneShot(auTouching, 1.f);
}

bool Item::CanOpenCloseUp() const {
    return thisZoomCamera.isContaintCamera() && !thisZoomCamera.isActiving();
}

void Item::OpenCloseUp() {
    thisZoomCamera.CameraZoom();
}

void Item::ExitCloseUp() {
    thisZoomCamera.CameraExit();
}

void Item::VisitFields(engine::FieldVisitor& v) {
    v("thisZoomCamera", thisZoomCamera);
    v("isNeedToZoom", isNeedToZoom);
    v("auTouching", auTouching);
    v("vInputDown", vInputDown);
    v("vInputUp", vInputUp);
}

ENGINE_REGISTER_COMPONENT(Item);

}  // namespace game
