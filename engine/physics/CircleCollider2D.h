#pragma once
#include "engine/content/Registry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A disc of `radius` local units around `offset`.
class CircleCollider2D : public Collider2D {
  public:
    ENGINE_TYPE_NAME(CircleCollider2D)
    void VisitFields(FieldVisitor& v) override;

    float radius = 0.5f;

  protected:
    bool ContainsLocal(Vector2 p) const override;
    bool EntryLocal(Vector2 p, Vector2 d, float& t) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
