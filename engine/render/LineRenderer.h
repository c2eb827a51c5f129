#pragma once
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// A polyline in the world, `width` world units wide. Points are world positions, or local to the object
// when useWorldSpace is false. Sorts with sprites by layer and order.
class LineRenderer : public Component {
  public:
    ENGINE_TYPE_NAME(LineRenderer)

    std::vector<Vector3> points;
    bool useWorldSpace = true;
    float width = 0.1f;
    Color color = Color::white();
    bool loop = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    int positionCount() const { return static_cast<int>(points.size()); }
    void positionCount(int count);
    // Out of range reads the origin and writes nothing.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 p);
    void SetPositions(const std::vector<Vector3>& p) { points = p; }
    int sortingLayerIndex() const;
    Vector3 WorldPoint(int index) const;
};

}  // namespace engine
