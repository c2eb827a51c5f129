#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Base of the 2D shapes that pointer events and point probes find. A shape is given in the object's local
// space (moved by `offset`) and follows the object's world transform: position, z-rotation and scale, so a
// circle under an uneven scale is an ellipse, as it is drawn. Triggers are found by probes like any other.
class Collider2D : public Component {
  public:
    std::string_view TypeName() const override { return "Collider2D"; }
    void VisitFields(FieldVisitor& v) override;

    bool isTrigger = false;
    Vector2 offset;

    // Probes find only colliders that are enabled on an active object.
    bool isQueryable() const { return isActiveAndEnabled(); }
    // Whether the world point lies on or inside the shape (ignores enabled and active).
    bool OverlapPoint(Vector2 world) const;
    // Nearest entry of the world ray (unit direction) within maxDistance; 0 when it starts inside.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;
    // World-space box around the shape; its centre is where a tap hits the object's middle.
    Rect bounds() const;

  protected:
    // The shape in its own frame (object local space minus offset).
    virtual bool ContainsLocal(Vector2 p) const = 0;
    // Smallest t >= 0 with p + d*t on the shape's edge, for a ray starting outside; false when it misses.
    virtual bool EntryLocal(Vector2 p, Vector2 d, float& t) const = 0;
    virtual Rect LocalBounds() const = 0;

    // Entry of a ray into a convex or concave outline given by its corners.
    static bool EntryThroughEdges(const Vector2* corners, size_t count, Vector2 p, Vector2 d, float& t);

  private:
    // False when the object is flattened to nothing and the shape covers no area.
    bool HasArea() const;
    Vector2 ToShape(Vector2 world) const;
};

}  // namespace engine
