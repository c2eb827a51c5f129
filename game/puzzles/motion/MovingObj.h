#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// Glides an object to a point at a constant speed. A plain record inside a puzzle component, which binds it
// at start and calls Update every frame; it moves only while the game state is Running.
class MovingObj {
  public:
    using MovingObjDelegate = std::function<void()>;

    engine::Ref<engine::GameObject> tranMovingObj;  // the object moved
    float fSpeed = 0;                               // world units per second
    engine::Vector2 vTarget;
    bool isMoving = false;
    // Owners subscribe with Subscribe<&T::Handle>(this), so a destroyed owner is never called.
    engine::Event<> OnMovingStarted;
    engine::Event<> OnMovingFinished;

    void Start(engine::Transform& transform);
    void MoveTo(engine::Vector2 target);
    void Update();
    void Stop();
    // The bound object's world position; (0, 0) while nothing is bound.
    engine::Vector2 vCurrentPos() const;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
