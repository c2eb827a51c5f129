/*
 * Fits a camera to the screen in Awake and posts a camera event when it is enabled or disabled,
 * provided the chapter's settling timer has run out. GameplayUI receives these events, adds the
 * camera to its list or removes it, and picks the buttons to match. Switching a camera through
 * IS_ACTIVE therefore updates the play screen without a direct call.
 */
#include "game/world/CameraController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "game/foundation/TheEventManager.h"
#include "game/world/CameraRules.h"
#include "game/world/MainCode_Gameplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraController);

namespace {
// Camera events count only once the chapter scene has settled; elsewhere there is no play screen to tell.
bool SceneTakesCameraEvents() {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    return gameplay && gameplay->thisCountTime.isInGame;
}
}  // namespace

bool CameraController::IS_ACTIVE() const {
    return gameObject()->activeInHierarchy();
}

void CameraController::IS_ACTIVE(bool value) {
    engine::GameObject* target = objThis.get();
    (target ? target : gameObject())->SetActive(value);
}

void CameraController::Awake() {
    objThis = gameObject();
    _camera = gameObject()->GetComponent<engine::Camera>();
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    // A height of 0 gives an aspect of 0, for which the fitting keeps the authored size.
    int height = engine::Screen::height();
    float aspect =
        height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.f;
    // At 1920 by 1080 the aspect is about 1.78, so a size of 5 becomes about 6.56. The result
    // replaces the authored size, so fitting twice on such a screen would enlarge it twice.
    camera->orthographicSize = FittedOrthographicSize(camera->orthographicSize, aspect);
    camera->depth = eKIND_OF_CAMERA == KIND_OF_CAMERA::zoom_item_camera ? 1.f : 0.f;
}

void CameraController::OnEnable() {
    if (SceneTakesCameraEvents()) TheEventManager::PostCameraEvent(TheEventManager::CAMERA::active, this);
}

void CameraController::OnDisable() {
    if (SceneTakesCameraEvents()) TheEventManager::PostCameraEvent(TheEventManager::CAMERA::disable, this);
}

void CameraController::VisitFields(engine::FieldVisitor& v) {
    v("eKIND_OF_CAMERA", eKIND_OF_CAMERA);
}

}  // namespace game
