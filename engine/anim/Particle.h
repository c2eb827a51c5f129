#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// One live particle, in world space.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    Color color{};
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

}  // namespace engine
