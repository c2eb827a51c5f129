#pragma once

namespace engine {

class DrawList;

// The UI part of the draw list: root canvases back to front, each tree in pre-order (parents under their
// children, earlier siblings under later ones).
class CanvasDrawPass {
  public:
    static void Emit(DrawList& list);
    static void Reset();
};

}  // namespace engine
