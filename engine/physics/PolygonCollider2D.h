#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline through `points` (local space, around `offset`); concave outlines work, fewer than three
// points cover nothing.
class PolygonCollider2D : public Collider2D {
  public:
    ENGINE_TYPE_NAME(PolygonCollider2D)
    void VisitFields(FieldVisitor& v) override;
    void OnDeserialized() override;

    std::vector<Vector2> points;

  protected:
    bool ContainsLocal(Vector2 p) const override;
    bool EntryLocal(Vector2 p, Vector2 d, float& t) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
