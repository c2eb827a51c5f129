#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/UIRaycastResult.h"

namespace engine {

class Button;

// Finds the UI elements under a screen point, front-most first: graphics that are enabled on active
// objects, marked raycastTarget, not below a canvas group that lets rays through, inside their canvas's
// pixel rect.
class UIRaycaster {
  public:
    static std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint);
    static void RaycastAll(Vector2 screenPoint, std::vector<UIRaycastResult>& out);
    // The button a press at the point goes to: the nearest enabled button on or above the front-most hit.
    static Button* ButtonAt(Vector2 screenPoint);
};

}  // namespace engine
