#pragma once

namespace engine {

struct WorldDrawState;

// Orders the frame's items by (layer, order, hierarchy order) into WorldDrawState::order.
class WorldDrawSort {
  public:
    static void Sort(WorldDrawState& s);
};

}  // namespace engine
