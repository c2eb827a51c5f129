#pragma once
#include "engine/content/Registry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space, centred on `offset`.
class BoxCollider2D : public Collider2D {
  public:
    ENGINE_TYPE_NAME(BoxCollider2D)
    void VisitFields(FieldVisitor& v) override;

    Vector2 size{1, 1};

  protected:
    bool ContainsLocal(Vector2 p) const override;
    bool EntryLocal(Vector2 p, Vector2 d, float& t) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
