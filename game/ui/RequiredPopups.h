#pragma once
#include <span>

#include "game/ui/TheUIManager.h"

namespace game {

// The popup ids the game's code shows, each of which the launch scene's popup canvas must register
// exactly once. A popup that code starts showing is added here.
class RequiredPopups {
  public:
    static std::span<const TheUIManager::POP_UP> Ids();
};

}  // namespace game
