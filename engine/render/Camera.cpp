/*
 * Maps between screen pixels and world units for an orthographic view, and picks which cameras
 * count. pixelRect clips the viewport to the screen, aspect takes its proportions from that
 * clipped part, and worldRect spans the view from aspect and size. Both point conversions
 * interpolate between those two rectangles. Nothing is cached here, so a changed field shows in
 * the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::VisitFields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("depth", depth);
    v("backgroundColor", backgroundColor);
    v("rect", rect);
    v("isMain", isMain);
}

// NaN fails the comparison too, so it is also replaced by 5.
void Camera::OnDeserialized() {
    // Zero would collapse the whole view onto its centre and a negative size would turn it over.
    if (orthographicSize > 0) return;
    Log::Warning("Camera on " + (gameObject() ? gameObject()->Path() : std::string("?")) +
                 " has orthographicSize " + std::to_string(orthographicSize) + "; using 5");
    orthographicSize = 5;
}

Rect Camera::pixelRect() const {
    // Content may give a viewport that spills off the screen; only the part on screen is drawn into.
    float x0 = std::clamp(rect.x, 0.f, 1.f);
    float y0 = std::clamp(rect.y, 0.f, 1.f);
    // The far corner is clamped by itself, not the width: x -0.25 with width 0.75 spans 0 to 0.5,
    // which is 400 of 800 pixels. A negative width ends up as 0 through the max below.
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f);
    float y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return Rect{x0 * w, y0 * h, std::max(0.f, x1 - x0) * w, std::max(0.f, y1 - y0) * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.f;
}

Rect Camera::worldRect() const {
    Vector3 c = gameObject() ? transform().position() : Vector3{};
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return Rect{c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

// Screen z is the distance in front of the camera, so world z = camera z + screen z and back.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect pr = pixelRect();
    Rect wr = worldRect();
    Vector3 c = gameObject() ? transform().position() : Vector3{};
    if (pr.width <= 0 || pr.height <= 0) return Vector3{c.x, c.y, c.z + screen.z};
    // On a full 800 by 600 screen with size 5 and the camera at the origin, x 600 gives u 0.75 and
    // world x -6.67 + 0.75 * 13.33 = 3.33. Points outside the viewport extrapolate.
    float u = (screen.x - pr.x) / pr.width;
    float t = (screen.y - pr.y) / pr.height;
    return Vector3{wr.x + u * wr.width, wr.y + t * wr.height, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect pr = pixelRect();
    Rect wr = worldRect();
    Vector3 c = gameObject() ? transform().position() : Vector3{};
    // orthographicSize can be assigned without passing through OnDeserialized, so an empty view is
    // caught before the divisions.
    if (wr.width <= 0 || wr.height <= 0) return Vector3{pr.center().x, pr.center().y, world.z - c.z};
    float u = (world.x - wr.x) / wr.width;
    float t = (world.y - wr.y) / wr.height;
    return Vector3{pr.x + u * pr.width, pr.y + t * pr.height, world.z - c.z};
}

bool Camera::ViewContainsScreenPoint(Vector2 screen) const {
    Rect pr = pixelRect();
    return pr.width > 0 && pr.height > 0 && pr.Contains(screen);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : SceneManager::FindAll<Camera>(false))  // hierarchy order
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable, or cameras of equal depth would lose their hierarchy order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    std::vector<Camera*> all = allCameras();
    // Searches in hierarchy order, so depth does not decide between several cameras marked main.
    for (Camera* c : SceneManager::FindAll<Camera>(false))
        if (c->isMain && c->isActiveAndEnabled()) return c;
    return all.empty() ? nullptr : all.back();
}

}  // namespace engine
