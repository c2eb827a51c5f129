#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic 2D camera. Its view is centred on its transform, orthographicSize high either side of the
// centre, and fills `rect` (a normalised 0..1 part of the screen). Screen points are float pixels, origin
// bottom-left, y up. The z of a screen point is kept as the world z and the reverse.
class Camera : public Component {
  public:
    ENGINE_TYPE_NAME(Camera)

    float orthographicSize = 5.f;
    float depth = 0.f;
    Color backgroundColor = Color::black();
    Rect rect{0, 0, 1, 1};
    bool isMain = false;

    void VisitFields(FieldVisitor& v) override;
    // A size of zero or below from content is refused (logged) in favour of the default.
    void OnDeserialized() override;

    // Width over height of the camera's pixel rectangle (1 when the rectangle is empty).
    float aspect() const;
    Rect pixelRect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    bool ViewContainsScreenPoint(Vector2 screen) const;
    // World-space rectangle the camera sees.
    Rect worldRect() const;

    // First enabled camera marked main, else the enabled camera of highest depth; null when there is none.
    static Camera* main();
    // Active and enabled cameras, by depth ascending, ties in hierarchy order.
    static std::vector<Camera*> allCameras();
};

}  // namespace engine
