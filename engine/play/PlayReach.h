#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Whether a scripted finger at a screen point reaches the object it aims at, as a player's finger on the
// drawn object would: no screen element that blocks rays lies over the point, and no other collider wins
// the pick there (the deciding camera, then sorting order, then hierarchy order).
class PlayReach {
  public:
    // Empty when `target` is reached at `screen` (engine screen space); otherwise why not, worded to follow
    // the target's name ("is covered by ..."). `held`, the object a press holds and drags along, is no cover.
    static std::string CoverAt(const GameObject& target, Vector2 screen, const GameObject* held);
};

}  // namespace engine
