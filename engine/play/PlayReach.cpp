#include "engine/play/PlayReach.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {
bool InLineOf(const GameObject* a, const GameObject& b) {
    for (const GameObject* o = a; o; o = o->parent())
        if (o == &b) return true;
    return false;
}

// A label inside a button, or the button around a label, is the same thing to a finger.
bool SameElement(const GameObject* hit, const GameObject& target) {
    return InLineOf(hit, target) || InLineOf(&target, *hit);
}

// The collider that takes a touch at the point, the held object left out.
const Collider2D* PickedBelow(Vector2 screen, const GameObject* held) {
    Camera* cam = PointerEvents::DecidingCamera(screen);
    if (!cam) return nullptr;
    Vector3 world = cam->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0});
    return Physics2D::OverlapPoint({world.x, world.y}, held);
}
}  // namespace

std::string PlayReach::CoverAt(const GameObject& target, Vector2 screen, const GameObject* held) {
    std::vector<UIRaycastResult> hits = UIRaycaster::RaycastAll(screen);
    const bool isCollider = target.GetComponent<Collider2D>() != nullptr;
    if (!hits.empty()) {
        const GameObject* front = hits.front().gameObject.get();
        if (isCollider || !SameElement(front, target))
            return "is covered by the screen element '" + (front ? front->Path() : std::string("?")) + "'";
    }
    if (!isCollider) return "";
    const Collider2D* picked = PickedBelow(screen, held);
    if (!picked) return "is hit by no collider there (the point lies outside its shape)";
    if (picked->gameObject() == &target) return "";
    return "is covered by the collider of '" + picked->gameObject()->Path() + "', which wins the pick";
}

}  // namespace engine
