/*
 * Registers the ring's component; its turning is inherited unchanged from Puzzle15_Arrow.
 */
#include "game/puzzles/chapter1/Puzzle17Lock_Circle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle17Lock_Circle);

}  // namespace game
