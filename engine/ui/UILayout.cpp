/*
 * Builds UI nodes from the top down. Root starts from a canvas, Child derives one node from its
 * parent's, and Resolve repeats those steps along the chain leading to a single object. Children
 * are placed in the parent's unscaled rect; scaling gathers separately in the frame and is applied
 * only to get the screen rect.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/CastCache.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// GetComponent<T>, with the type test learnt once per type: the layout asks it of every UI object every
// frame.
template <class T>
const T* FirstOf(const GameObject& g) {
    for (auto& c : g.components())
        if (auto* t = CastCache<T>::Cast(c.get()); t && !t->pendingDestroy_) return t;
    return nullptr;
}

// A negative scale swaps the corners, so the minimum and the absolute difference restore a
// positive size. Two opposite corners are enough because the frames built here scale and shift but
// do not rotate.
Rect Bounds(const Affine2& m, Rect r) {
    Vector2 a = m({r.x, r.y}), b = m({r.x + r.width, r.y + r.height});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ApplyGroups(const GameObject& g, UINode& node) {
    for (auto& c : g.components())
        if (auto* group = CastCache<CanvasGroup>::Cast(c.get()); group && group->isActiveAndEnabled()) {
            // Groups can only narrow the flags they inherit: once one is false, no group further
            // down turns it back on. Alphas multiply, so 0.5 inside 0.5 gives 0.25.
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
}

// A grid on the parent places the child in a cell by its place among the active siblings.
const GridLayoutGroup* GridOf(const GameObject& child, int& index) {
    const GameObject* parent = child.parent();
    if (!parent) return nullptr;
    const auto* grid = FirstOf<GridLayoutGroup>(*parent);
    if (!grid || !grid->isActiveAndEnabled()) return nullptr;
    index = 0;
    for (auto& sibling : parent->children()) {
        if (sibling.get() == &child) return grid;
        // Inactive siblings take no cell: with A active, B inactive and C active, C gets index 1.
        // The child itself is matched before this test, so an inactive child still gets an index.
        if (sibling->activeSelf()) ++index;
    }
    return nullptr;
}

UINode ScreenNode(GameObject& object, float unitScale) {
    UINode n;
    n.object = &object;
    n.rect = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    n.screen = n.rect;
    n.unitScale = unitScale;
    return n;
}
}  // namespace

UINode UILayout::Root(const Canvas& canvas) {
    UINode n = ScreenNode(*canvas.gameObject(), canvas.scaleFactor());
    n.rect = canvas.pixelRect();
    n.screen = n.rect;
    ApplyGroups(*canvas.gameObject(), n);
    return n;
}

UINode UILayout::Child(const UINode& parent, GameObject& child) {
    UINode n;
    n.object = &child;
    n.unitScale = parent.unitScale;
    n.alpha = parent.alpha;
    n.interactable = parent.interactable;
    n.blocksRaycasts = parent.blocksRaycasts;

    Vector3 lp = child.transform().localPosition();
    Vector3 ls = child.transform().localScale();
    Vector2 pivot{0.5f, 0.5f};
    int cell = 0;
    const auto* rt = FirstOf<RectTransform>(child);
    if (rt) pivot = rt->pivot;
    if (const GridLayoutGroup* grid = GridOf(child, cell)) {
        n.rect = grid->CellRect(parent.rect, parent.unitScale, cell);
    } else if (rt) {
        n.rect = rt->RectIn(parent.rect, parent.unitScale, {lp.x, lp.y});
    } else {
        n.rect = parent.rect;
        // Without a RectTransform the element keeps its parent's size and is only shifted by its
        // local position.
        n.rect.x += lp.x * parent.unitScale;
        n.rect.y += lp.y * parent.unitScale;
    }
    Vector2 at{n.rect.x + n.rect.width * pivot.x, n.rect.y + n.rect.height * pivot.y};
    // Maps p to at + (p - at) * scale, which leaves the pivot fixed. For at = 100 and scale 2 the
    // shift is -100, so 100 stays 100 and 110 becomes 120.
    Affine2 scaleAboutPivot{{at.x - at.x * ls.x, at.y - at.y * ls.y}, {ls.x, 0}, {0, ls.y}};
    // The object's own scaling comes first and the parent's frame after it, so nested scales
    // multiply.
    n.frame = parent.frame.After(scaleAboutPivot);
    n.screen = Bounds(n.frame, n.rect);
    ApplyGroups(child, n);
    return n;
}

UINode UILayout::Resolve(GameObject& object) {
    // Outermost active canvas above or on the object, and the chain down from it.
    std::vector<GameObject*> chain;
    const Canvas* canvas = nullptr;
    size_t canvasAt = 0;
    for (GameObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        // The search goes on after a match, so a canvas higher up replaces a nested one.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            canvas = c;
            canvasAt = chain.size() - 1;
        }
    }
    UINode node;
    if (canvas) {
        node = Root(*canvas);
    } else {
        // One past the topmost object, so that this object too is laid out as a child of the
        // screen.
        canvasAt = chain.size();
        node = ScreenNode(object, 1);
    }
    // Goes down towards the object: canvasAt 2 lays out chain[1], then chain[0]. The canvas's own
    // entry is left out because Root has already made its node.
    for (size_t i = canvasAt; i-- > 0;) node = Child(node, *chain[i]);
    return node;
}

}  // namespace engine
