#pragma once
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/RenderMode.h"

namespace engine {

// The root of a UI tree. Canvases draw after every camera's world, sorted by (sorting layer, order); the
// elements below one draw in hierarchy order. A camera canvas covers its camera's viewport; one whose
// camera is gone or off draws as an overlay of the whole screen. A canvas below another canvas is part of
// the outer one's tree. A RectTransform on the canvas object itself is not used: the canvas covers its rect.
class Canvas : public Component {
  public:
    ENGINE_TYPE_NAME(Canvas)
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Canvas units: layouts are authored for this size and scaled to the screen, blending width and height
    // by matchWidthOrHeight (1: height only). Zero: one unit is one pixel.
    Vector2 referenceResolution;
    float matchWidthOrHeight = 1;

    void VisitFields(FieldVisitor& v) override;

    // The camera it draws with, or null when it draws as an overlay.
    Camera* renderCamera() const;
    Rect pixelRect() const;
    float scaleFactor() const;
    int sortingLayerIndex() const;
    // True when no canvas above it in the hierarchy is active and enabled.
    bool isRootCanvas() const;

    // Root canvases of the loaded scenes that are active and enabled, back to front. `out` is reused.
    static void CollectSorted(std::vector<Canvas*>& out);
};

}  // namespace engine
