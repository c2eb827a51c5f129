/*
 * Converts the device's safe area from screen units into anchor fractions on the component's own
 * rect transform. Awake looks the transform up and then calls ApplySafeArea, which needs it and
 * only logs a warning when it is absent.
 */
#include "game/ui/SafeArea.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SafeArea);

std::string SafeArea::RectText(const engine::Rect& rect) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", rect.x, rect.y,
                  rect.width, rect.height);
    return buffer;
}

void SafeArea::ApplySafeArea() {
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) {
        engine::Log::Warning("[SafeArea] " + gameObject()->Path() + " has no RectTransform: nothing to fit");
        return;
    }
    const engine::Rect safe = engine::Screen::safeArea();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // On a 1080x2400 screen with a safe area of x 0, y 80, width 1080 and height 2200, anchorMin
    // becomes (0, 0.033) and anchorMax (1, 0.95), since (80 + 2200) / 2400 = 0.95.
    rect->anchorMin = {safe.x / w, safe.y / h};
    rect->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    // Zero offsets put the panel's edges exactly on the anchors; any offset left from the layout
    // would shift them off the safe area.
    rect->offsetMin({0, 0});
    rect->offsetMax({0, 0});
    Log::Info("[SafeArea] Applied (" + std::to_string(width) + "x" + std::to_string(height) + ") - " +
              RectText(safe));
}

void SafeArea::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    ApplySafeArea();
}

}  // namespace game
