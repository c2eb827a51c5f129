#pragma once

namespace engine {

class DrawList;

// The world part of the draw list: for each enabled camera by depth (ties in hierarchy order), a Clear of
// its pixel rect, then the sprite and line renderers it sees, sorted by (layer, order, hierarchy order).
class WorldDrawPass {
  public:
    static void Emit(DrawList& list);
    // Renderers are left out only when wholly outside the camera's view widened by this fraction of its
    // size on each side (0, the default: the view). The window keeps pictures wider than the view, so
    // what a pan brings in must already be in the list.
    static void SetCullMargin(float viewFraction);
    static void Reset();
};

}  // namespace engine
