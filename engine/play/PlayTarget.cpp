#include "engine/play/PlayTarget.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/play/PlayReach.h"
#include "engine/play/PlayRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool PlayTarget::ParsePoint(const std::string& x, const std::string& y, Vector2& screen, std::string& error) {
    double px = 0, py = 0;
    if (!PlayRunner::ParseNumber(x, px) || !PlayRunner::ParseNumber(y, py)) {
        error = "a screen point is two numbers, not '" + x + " " + y + "'";
        return false;
    }
    if (px < 0 || py < 0 || px > Screen::width() || py > Screen::height()) {
        error = "the point (" + x + ", " + y + ") is off the " + std::to_string(Screen::width()) + "x" +
                std::to_string(Screen::height()) + " screen";
        return false;
    }
    // Scripts are written from screenshots, whose origin is the top-left corner; the engine's screen
    // space has it at the bottom-left.
    screen = Vector2{static_cast<float>(px), static_cast<float>(Screen::height() - py)};
    return true;
}

bool PlayTarget::Resolve(const std::vector<std::string>& args, size_t first, Vector2& screen,
                         std::string& error) {
    if (args.size() == first + 2) return ParsePoint(args[first], args[first + 1], screen, error);
    if (args.size() != first + 1) {
        error = "expected a point X Y or an object path";
        return false;
    }
    GameObject* g = PlayRunner::FindObject(args[first], error);
    if (!g || !ScreenPointOf(*g, args[first], screen, error)) return false;
    // A script proves what a finger on the drawn object reaches, not what the engine could be told.
    std::string cover = PlayReach::CoverAt(*g, screen, PointerEvents::pressedObject());
    if (cover.empty()) return true;
    error = "'" + args[first] + "' at (" + std::to_string(std::lround(screen.x)) + ", " +
            std::to_string(std::lround(Screen::height() - screen.y)) + ") " + cover;
    return false;
}

bool PlayTarget::ScreenPointOf(const GameObject& object, const std::string& path, Vector2& screen,
                               std::string& error) {
    if (!object.activeInHierarchy()) {
        error = "'" + path + "' is inactive";
        return false;
    }
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (!collider) {
        // A UI element's rect is already in screen pixels.
        if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
            screen = rt->screenRect().center();
            return true;
        }
        error = "'" + path + "' has no collider or UI rect to aim at";
        return false;
    }
    Vector2 centre = collider->bounds().center();
    // The top camera that shows the centre and also decides the screen point it maps to.
    std::vector<Camera*> cams = Camera::allCameras();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        if (!(*it)->worldRect().Contains(centre)) continue;
        Vector3 s = (*it)->WorldToScreenPoint(Vector3{centre.x, centre.y, 0});
        Vector2 point{s.x, s.y};
        if (PointerEvents::DecidingCamera(point) != *it) continue;
        screen = point;
        return true;
    }
    error = "'" + path + "' is not in view of any camera";
    return false;
}

}  // namespace engine
