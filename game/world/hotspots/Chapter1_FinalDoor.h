#pragma once
#include "game/world/hotspots/Door.h"

namespace game {

// The garden gate: walking through it finishes chapter 1 (once, saved) and opens the outro.
class Chapter1_FinalDoor : public Door {
  public:
    ENGINE_TYPE_NAME(Chapter1_FinalDoor)

    void GoIntoTheDoor() override;
};

}  // namespace game
