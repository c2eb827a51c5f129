#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/UINode.h"

namespace engine {

class Canvas;

// Lays out UI trees top-down: a canvas's node covers its pixel rect; each child is placed in its parent's
// rect by its RectTransform, then scaled about its pivot by its Transform.
class UILayout {
  public:
    static UINode Root(const Canvas& canvas);
    static UINode Child(const UINode& parent, GameObject& child);
    // The node of any object: laid out from its outermost canvas, or from the screen when there is none.
    static UINode Resolve(GameObject& object);

    // Pre-order walk of the active objects from `node` down (itself first), siblings in order.
    template <class F>
    static void Walk(const UINode& node, F& visit) {
        visit(node);
        for (auto& child : node.object->children())
            if (child->activeInHierarchy()) Walk(Child(node, *child), visit);
    }
};

}  // namespace engine
