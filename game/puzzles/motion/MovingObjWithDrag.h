#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// Moves an object with the finger along one axis, between two optional limit transforms, or freely. A
// plain record: its owner forwards the press on the object's collider, each drag step and the release.
// Dropping and snapping belong to the puzzle that owns it.
class MovingObjWithDrag {
  public:
    enum class DIRECTION : int { horizotal = 0, vertical = 1, free = 2 };

    DIRECTION eDirction = DIRECTION::horizotal;
    engine::Ref<engine::GameObject> thisTran;  // the dragged object
    engine::Ref<engine::Camera> thisCamera;    // turns the pointer into a world point
    engine::Ref<engine::GameObject> tranLimit_min;
    engine::Ref<engine::GameObject> tranLimit_max;
    bool isAllow = true;
    engine::AudioClip* auMouseDown = nullptr;
    engine::AudioClip* auMouseUp = nullptr;
    engine::Vector3 vStartingPos;  // the object's position when bound
    engine::Vector2 vInputDown;    // the pointer's world point at the press
    engine::Vector2 vInput;        // the object's position at the press, then the pointer at each step
    engine::Vector2 vOffset;       // pointer minus object at the press

    void Start(engine::Transform& transform);

    // The dragged object's world position; (0, 0, 0) while nothing is bound.
    engine::Vector3 vPOS() const;
    void vPOS(engine::Vector3 value);
    bool IS_ALLOW() const { return isAllow; }
    void IS_ALLOW(bool value) { isAllow = value; }

    float fMinX() const;
    float fMaxX() const;
    float fMinY() const;
    float fMaxY() const;

    void OnMouseDown();
    void OnMouseDrag();
    void OnMouseUp();

    void VisitFields(engine::FieldVisitor& v);

  private:
    bool CanDrag() const;
    engine::Vector2 PointerWorld() const;
};

}  // namespace game

ENGINE_ENUM(game::MovingObjWithDrag::DIRECTION, {"horizotal", 0}, {"vertical", 1}, {"free", 2})
