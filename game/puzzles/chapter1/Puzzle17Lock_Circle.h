#pragma once
#include "engine/content/Registry.h"
#include "game/puzzles/chapter1/Puzzle15_Arrow.h"

namespace game {

// A ring of the safe's lock: turned like a sundial arrow, its notch marker must reach the lock's mark.
class Puzzle17Lock_Circle : public Puzzle15_Arrow {
  public:
    ENGINE_TYPE_NAME(Puzzle17Lock_Circle)
};

}  // namespace game
