#pragma once

namespace engine {

class DrawList;

// The world part of the draw list: for each enabled camera by depth (ties in hierarchy order), a Clear of
// its pixel rect, then the sprite and line renderers it sees, sorted by (layer, order, hierarchy order).
class WorldDrawPass {
  public:
    static void Emit(DrawList& list);
    static void Reset();
};

}  // namespace engine
