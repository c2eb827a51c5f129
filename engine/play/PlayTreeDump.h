#pragma once
#include <iosfwd>

namespace engine {

class GameObject;

// Text of an object subtree for `dump PATH`: names, active flags, components and whether each is enabled.
class PlayTreeDump {
  public:
    static void Write(std::ostream& out, const GameObject& object, int depth);
};

}  // namespace engine
