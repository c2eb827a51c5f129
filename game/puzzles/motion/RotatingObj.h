#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// Spins an object at a constant speed while the game state is Running. A plain record: its owner binds it
// and calls Update every frame. The angle accumulates without wrapping.
class RotatingObj {
  public:
    float fSpeed = 0;  // degrees per second
    bool isAllowRotate = false;
    engine::Ref<engine::GameObject> thisTran;
    engine::Vector3 vRotation;  // Euler angles in degrees, kept by the piece

    float fSPEED() const { return fSpeed; }
    void fSPEED(float value) { fSpeed = value; }

    void Start(engine::Transform& transform);
    void Update();

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
