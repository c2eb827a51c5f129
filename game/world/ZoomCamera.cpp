/*
 * Turns a close-up camera on and off by switching its game object, which is the only state kept,
 * so isActiving reads the hierarchy instead of a flag. Both switches do nothing unless the game
 * loop is Running and a camera is set.
 */
#include "game/world/ZoomCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/GameLoop.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

bool ZoomCamera::isActiving() const {
    engine::Camera* camera = _camera.get();
    // activeInHierarchy is also false while a parent is hidden, so a camera left on inside a
    // hidden room counts as not active.
    return camera && camera->gameObject()->activeInHierarchy();
}

void ZoomCamera::CameraZoom() {
    engine::Camera* camera = _camera.get();
    if (GameLoop::Current() != GameLoop::STATE::Running || !camera) return;
    camera->gameObject()->SetActive(true);
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlaySound(TheAudioManager::SoundManager::SOUND::sfx_active_camera);
}

void ZoomCamera::CameraExit() {
    engine::Camera* camera = _camera.get();
    if (GameLoop::Current() != GameLoop::STATE::Running || !camera) return;
    camera->gameObject()->SetActive(false);
}

void ZoomCamera::VisitFields(engine::FieldVisitor& v) {
    v("_camera", _camera);
}

}  // namespace game
