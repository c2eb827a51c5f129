/*
 * Reads and writes an object's world or local position as a 2D vector; both setters put z at 0, so
 * an earlier depth is not kept.
 */
#include "game/puzzles/motion/BasePos.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BasePos);

engine::Vector2 BasePos::vPOS() const {
    return transform().position();
}

void BasePos::vPOS(engine::Vector2 value) {
    transform().position(engine::Vector3(value.x, value.y, 0));
}

engine::Vector2 BasePos::vLOCAL_POS() const {
    return transform().localPosition();
}

void BasePos::vLOCAL_POS(engine::Vector2 value) {
    transform().localPosition(engine::Vector3(value.x, value.y, 0));
}

}  // namespace game
