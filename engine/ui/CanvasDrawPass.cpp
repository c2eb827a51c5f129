/*
 * Fills the draw list with the UI by walking each root canvas's layout tree, taking the canvases
 * from back to front, and asking the live graphics on each node to draw. Every node of a tree gets
 * its canvas's layer, order and clip rectangle, which are read once before the walk.
 */
#include "engine/ui/CanvasDrawPass.h"

#include <vector>

#include "engine/core/CastCache.h"
#include "engine/core/StaticReset.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> c;
    return c;
}
const bool g_registered = (StaticReset::Register([] { CanvasDrawPass::Reset(); }), true);

struct DrawVisitor {
    DrawList& list;
    int layer;
    int order;
    Rect clip;
    void operator()(const UINode& node) {
        GameObject& g = *node.object;
        for (auto& c : g.components()) {
            const Graphic* graphic = CastCache<Graphic>::Cast(c.get());
            // A graphic can be marked for destruction while still attached to its object, so that
            // is tested as well.
            if (!graphic || !graphic->isActiveAndEnabled() || graphic->pendingDestroy_) continue;
            graphic->Draw(list, {g.GetInstanceID(), g.name(), layer, order, clip, {}}, node);
        }
    }
};
}  // namespace

void CanvasDrawPass::Emit(DrawList& list) {
    (void)g_registered;
    auto& canvases = Canvases();
    Canvas::CollectSorted(canvases);
    for (Canvas* canvas : canvases) {
        DrawVisitor visit{list, canvas->sortingLayerIndex(), canvas->sortingOrder, canvas->pixelRect()};
        UILayout::Walk(UILayout::Root(*canvas), visit);
    }
    // The raw pointers are valid for this pass only; the vector itself is reused.
    canvases.clear();
}

void CanvasDrawPass::Reset() {
    Canvases() = {};
}

}  // namespace engine
