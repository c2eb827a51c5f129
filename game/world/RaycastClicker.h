#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// Finds the scene object whose 2D collider lies under a screen point, as a given camera sees it. A plain
// object: each puzzle and the outro controller keep their own.
class RaycastClicker {
  public:
    // The last probe's hit. It holds the collider weakly, so a destroyed target reads as no hit.
    struct Hit {
        engine::Ref<engine::Collider2D> collider;
        engine::Vector2 point;
        float distance = 0;
        explicit operator bool() const { return static_cast<bool>(collider); }
    };

    Hit thisHit;
    engine::Vector2 worldMousePosition;

    // None outside Running, without a camera, or when the probe hits nothing.
    engine::GameObject* GetObjCollider(const engine::Camera* camera, engine::Vector2 screenPoint);
};

}  // namespace game
