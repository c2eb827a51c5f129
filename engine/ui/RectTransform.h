#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Placement of a UI element inside its parent's rect. Anchors are fractions of the parent rect; the pivot
// is a fraction of the element's own rect; anchoredPosition (the pivot's offset from the anchor point) and
// sizeDelta (size beyond the anchors' span) are canvas units. The object's Transform adds its local
// position (canvas units) on top of anchoredPosition and scales the element about its pivot, so anything
// that moves or scales transforms moves UI too. An element without a RectTransform fills its parent.
class RectTransform : public Component {
  public:
    ENGINE_TYPE_NAME(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    void VisitFields(FieldVisitor& v) override;

    // Lower-left and upper-right corners relative to the anchors' corners, canvas units.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    // The rect inside `parent` (pixels) with `unitScale` pixels per canvas unit and `extraOffset` canvas
    // units added to anchoredPosition.
    Rect RectIn(Rect parent, float unitScale, Vector2 extraOffset = {}) const;
    // Where the element is on screen now, in pixels, whether or not it is active. Outside any canvas the
    // screen is its parent rect.
    Rect screenRect() const;
};

}  // namespace engine
