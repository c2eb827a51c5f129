/*
 * Stores a polyline's points and drawing settings, and hands points out in world space. WorldPoint
 * reads through GetPosition, so both share its range check.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::VisitFields(FieldVisitor& v) {
    v("points", points);
    v("useWorldSpace", useWorldSpace);
    v("width", width);
    v("color", color);
    v("loop", loop);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
}

void LineRenderer::positionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end, and growing appends
    // value-initialised ones.
    points.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: position " + std::to_string(index) + " is out of range on '" +
                     (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
        return;
    }
    points[static_cast<size_t>(index)] = p;
}

int LineRenderer::sortingLayerIndex() const {
    return SortingLayer::Resolve(sortingLayerName);
}

// An out-of-range index yields the zero point, which is still transformed for a local line and so
// lands on the object's own position.
Vector3 LineRenderer::WorldPoint(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace || !gameObject() ? p : transform().TransformPoint(p);
}

}  // namespace engine
