/*
 * Converts anchor-based placement into rects and corner offsets. RectIn does the placement for one
 * given parent, while screenRect runs the whole layout chain again on each call, so it reflects
 * the current transforms.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/UILayout.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::VisitFields(FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::offsetMin(Vector2 v) {
    // Moves the lower-left corner and keeps the other still. With pivot 0.5, size 100 and position
    // 0, changing x from -50 to -30 gives d = 20, size 80 and position 10, so offsetMax stays at
    // 50.
    Vector2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vector2{d.x * pivot.x, d.y * pivot.y};
}

Rect RectTransform::RectIn(Rect parent, float unitScale, Vector2 extraOffset) const {
    Vector2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vector2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vector2 span = hi - lo;
    // With equal anchors the span is zero and sizeDelta is the whole size; with anchors 0 and 1 it
    // is added to the parent's size.
    Vector2 size = span + sizeDelta * unitScale;
    Vector2 anchorPoint{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};
    Vector2 at = anchorPoint + (anchoredPosition + extraOffset) * unitScale;
    return Rect{at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    return gameObject() ? UILayout::Resolve(*gameObject()).screen : Rect{};
}

}  // namespace engine
