#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Where a scripted finger lands, in the engine's screen space (origin bottom-left): a point given as
// "X Y" in window pixels with the origin at the top-left, as screenshots show it, or the centre of an
// object's collider as the camera that decides that point sees it, or of its UI rect, refused when
// something covers that point.
class PlayTarget {
  public:
    // `args` from `first` on: two numbers, or one object path.
    static bool Resolve(const std::vector<std::string>& args, size_t first, Vector2& screen,
                        std::string& error);
    static bool ParsePoint(const std::string& x, const std::string& y, Vector2& screen, std::string& error);
    static bool ScreenPointOf(const GameObject& object, const std::string& path, Vector2& screen,
                              std::string& error);
};

}  // namespace engine
