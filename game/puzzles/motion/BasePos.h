#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game {

// Base of grid objects that work with their position in the plane.
class BasePos : public engine::Component {
  public:
    ENGINE_TYPE_NAME(BasePos)

    engine::Transform& tranPoint() const { return transform(); }

    // World x and y; writing puts the object at (x, y, 0).
    engine::Vector2 vPOS() const;
    void vPOS(engine::Vector2 value);
    // Local x and y; writing puts the object at local (x, y, 0).
    engine::Vector2 vLOCAL_POS() const;
    void vLOCAL_POS(engine::Vector2 value);
};

}  // namespace game
