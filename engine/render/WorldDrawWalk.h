#pragma once

namespace engine {

struct WorldDrawState;

// Finds the live renderers and cameras of the loaded scenes in hierarchy order, again only when the
// hierarchy's structure or the loaded scenes' roots changed since the last walk.
class WorldDrawWalk {
  public:
    // True when it walked: everything kept per renderer was dropped.
    static bool IfChanged(WorldDrawState& s);
};

}  // namespace engine
