/*
 * Hit-tests a point by laying out the canvases and walking their nodes in draw order. RaycastAll
 * reverses what the walk collected, and ButtonAt climbs from the front hit to a button.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
// Kept between calls so the vectors can reuse their memory. ButtonAt fills hits through
// RaycastAll, which itself uses only canvases, so the two do not collide.
struct Scratch {
    std::vector<Canvas*> canvases;
    std::vector<UIRaycastResult> hits;
};
Scratch& S() {
    static Scratch s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { S() = Scratch{}; }), true);

struct HitVisitor {
    Vector2 point;
    Canvas* canvas;
    std::vector<UIRaycastResult>& out;
    void operator()(const UINode& node) {
        // Ends this node only. The walk still visits its children, which may reach outside their
        // parent's rect.
        if (!node.blocksRaycasts || !node.screen.Contains(point)) return;
        for (auto& c : node.object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->isActiveAndEnabled() && !g->pendingDestroy_)
                out.push_back({node.object, g, canvas, node.screen});
        }
    }
};
}  // namespace

std::vector<UIRaycastResult> UIRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<UIRaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

void UIRaycaster::RaycastAll(Vector2 screenPoint, std::vector<UIRaycastResult>& out) {
    (void)g_registered;
    out.clear();
    auto& canvases = S().canvases;
    Canvas::CollectSorted(canvases);
    for (Canvas* canvas : canvases) {
        if (!canvas->pixelRect().Contains(screenPoint)) continue;
        HitVisitor visit{screenPoint, canvas, out};
        UILayout::Walk(UILayout::Root(*canvas), visit);
    }
    // Drawn last is in front.
    std::reverse(out.begin(), out.end());
    // Drops the raw canvas pointers, so none is kept after the call.
    canvases.clear();
}

Button* UIRaycaster::ButtonAt(Vector2 screenPoint) {
    auto& hits = S().hits;
    RaycastAll(screenPoint, hits);
    // Only the front hit counts: a graphic with no button on or above it hides the buttons behind
    // it.
    GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.get();
    hits.clear();
    for (GameObject* o = front; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled() && !b->pendingDestroy_)
                return b;
    return nullptr;
}

}  // namespace engine
