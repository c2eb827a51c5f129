#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/world/ICameraZoom.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// A hot-spot's record of its close-up camera. Switching it acts only while the game is Running; the
// camera's own CameraController reports the change to the play screen.
class ZoomCamera : public ICameraZoom {
  public:
    engine::Camera* thisCamera() const { return _camera.get(); }
    void thisCamera(engine::Camera* camera) { _camera = camera; }

    bool isContaintCamera() const { return static_cast<bool>(_camera); }
    bool isActiving() const;

    // Switches the close-up on and plays sfx_active_camera.
    void CameraZoom() override;
    void CameraExit() override;

    void VisitFields(engine::FieldVisitor& v);

  private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
