/*
 * Asks the UI raycaster what lies at the event system's pointer position and counts any result as
 * UI.
 */
#include "game/world/UITouchCheck.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRaycaster.h"

namespace game {

bool UITouchCheck::IsPointerOverUIObject() {
    if (!engine::EventSystem::current()) return false;
    std::vector<engine::UIRaycastResult> results =
        engine::UIRaycaster::RaycastAll(engine::EventSystem::pointerPosition());
    return !results.empty();
}

}  // namespace game
