#pragma once
#include <cstdint>

#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// Every game camera carries one: it tags the camera with its kind, fits its size to the screen once at
// creation, and tells the play screen when it comes on or goes off (from the chapter scene's first second
// on), so the buttons of the camera in front are shown.
class CameraController : public engine::Component {
  public:
    ENGINE_TYPE_NAME(CameraController)

    enum class KIND_OF_CAMERA : int32_t {
        normal_room_camera = 0,
        puzzle_room_camera = 1,
        zoom_item_camera = 2,
        main_book = 3,
        other = 4,
    };

    KIND_OF_CAMERA eKIND_OF_CAMERA = KIND_OF_CAMERA::normal_room_camera;

    int iVALUE_CAMERA() const { return iValueCamera; }
    void iVALUE_CAMERA(int value) { iValueCamera = value; }
    engine::Camera* thisCamera() const { return _camera.get(); }
    // Whether its own object is active in the hierarchy.
    bool IS_ACTIVE() const;
    // Switches objThis, or its own object when objThis is not set.
    void IS_ACTIVE(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> objThis;
    int iValueCamera = 0;
};

}  // namespace game

ENGINE_ENUM(game::CameraController::KIND_OF_CAMERA, {"normal_room_camera", 0}, {"puzzle_room_camera", 1},
            {"zoom_item_camera", 2}, {"main_book", 3}, {"other", 4})
