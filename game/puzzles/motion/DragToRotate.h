#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// Turns an object with the finger around its own screen point, keeping the angle it had under the finger
// at the press. A plain record: its owner forwards the press, the drag steps and the release.
class DragToRotate {
  public:
    float fSpeed = 5;  // kept for the editor; the rotation follows the finger exactly
    engine::Ref<engine::GameObject> tranOfRatotionObj;
    engine::Vector3 vScreenPos;  // the object's screen point at the press
    engine::Vector3 vMouseDeta;  // pointer minus that point at the press
    float angleOffset = 0;       // degrees
    engine::Ref<engine::Camera> thisCamera;
    bool isDragging = false;

    void Start(engine::Transform& transform, engine::Camera* camera);

    void OnMouseDown();
    void OnMouseDrag();
    void OnMouseUp();

    // The bound object, or null.
    engine::GameObject* thisTran() const { return tranOfRatotionObj.get(); }

    // Whole-degree helpers for puzzles that test an angle.
    static int GetAngleZ360(const engine::Transform& transform);
    static void SetRandomAngleZ(engine::Transform& transform);
    static bool IsCorrectAngle(const engine::Transform& transform, float offsetDeg);

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
