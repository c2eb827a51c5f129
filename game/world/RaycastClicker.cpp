/*
 * Turns a screen point into a world point through the given camera and asks the 2D physics what
 * lies there, keeping both the point and the hit.
 */
#include "game/world/RaycastClicker.h"

#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/GameLoop.h"

namespace game {

engine::GameObject* RaycastClicker::GetObjCollider(const engine::Camera* camera,
                                                   engine::Vector2 screenPoint) {
    // This early return leaves worldMousePosition and thisHit as the previous probe set them.
    if (GameLoop::Current() != GameLoop::STATE::Running || !camera) return nullptr;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3{screenPoint.x, screenPoint.y, 0});
    worldMousePosition = engine::Vector2{world.x, world.y};
    // The zero direction makes the ray a test of this single point.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(worldMousePosition, engine::Vector2{0, 0});
    thisHit = Hit{hit.collider, hit.point, hit.distance};
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

}  // namespace game
