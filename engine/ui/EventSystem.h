#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Routes the pointer to the UI. Without an active EventSystem in the loaded scenes there is no UI input:
// buttons are not clicked and the pointer is never over UI. Clicks are dispatched in the input phase,
// after the devices are read and before collider pointer events.
class EventSystem : public Component {
  public:
    ENGINE_TYPE_NAME(EventSystem)

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled EventSystem, or null.
    static EventSystem* current();
    // Whether the pointer (touch 0, else the mouse) is over any UI element a ray can hit.
    static bool IsPointerOverGameObject();
    static Vector2 pointerPosition();

    // Engine side: the input-phase step, and the reset between tests.
    static void Dispatch();
    static void Reset();
};

}  // namespace engine
