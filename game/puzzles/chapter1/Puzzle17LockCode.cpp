/*
 * Registers the ring lock's component; its behaviour is inherited from Puzzle15Code.
 */
#include "game/puzzles/chapter1/Puzzle17LockCode.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle17LockCode);

}  // namespace game
