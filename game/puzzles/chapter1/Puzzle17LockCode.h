#pragma once
#include "engine/content/Registry.h"
#include "game/puzzles/chapter1/Puzzle15Code.h"

namespace game {

// The ring lock of the study safe: the compass-arrow puzzle with rings for arrows and its own puzzle id.
class Puzzle17LockCode : public Puzzle15Code {
  public:
    ENGINE_TYPE_NAME(Puzzle17LockCode)
};

}  // namespace game
