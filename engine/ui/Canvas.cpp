/*
 * Works out where a canvas draws, how large its units are and in which order the root canvases are
 * painted. CollectSorted walks the active objects of the loaded scenes, notes the outermost
 * enabled canvas on each branch with its sort keys, then sorts the notes into a list from back to
 * front. The camera choice feeds pixelRect, which in turn feeds scaleFactor, so losing the camera
 * changes both.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/CastCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {
struct Entry {
    Canvas* canvas;
    int layer;
    int order;
    uint32_t hierarchy;
};
std::vector<Entry>& Scratch() {
    static std::vector<Entry> s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { Scratch() = {}; }), true);
// Canvases in existence, on any thread (scenes are built on the loading worker). With none, the per-frame
// walk over every object can have nothing to find. It counts live objects, so there is nothing to reset.
std::atomic<int> g_canvases{0};

// GetComponent<Canvas>, with the type test cached: this runs over every object every frame.
Canvas* FirstCanvas(const GameObject& g) {
    // A canvas waiting to be destroyed is passed over, so another one on the same object can take
    // its place.
    for (auto& comp : g.components())
        if (auto* c = CastCache<Canvas>::Cast(comp.get()); c && !c->pendingDestroy_) return c;
    return nullptr;
}

// Visits parents before children and numbers the active objects in that order. An inactive object
// ends its branch. A disabled canvas does not set `inCanvas`, so an enabled one below it still
// counts as a root, in line with isRootCanvas.
void Collect(GameObject& g, uint32_t& counter, bool inCanvas) {
    if (!g.activeInHierarchy()) return;
    uint32_t h = counter++;
    if (!inCanvas)
        if (auto* c = FirstCanvas(g); c && c->isActiveAndEnabled()) {
            Scratch().push_back({c, c->sortingLayerIndex(), c->sortingOrder, h});
            inCanvas = true;
        }
    for (auto& child : g.children()) Collect(*child, counter, inCanvas);
}
}  // namespace

Canvas::Canvas() {
    // Relaxed order is enough because the counter guards no other data.
    g_canvases.fetch_add(1, std::memory_order_relaxed);
}
Canvas::~Canvas() {
    g_canvases.fetch_sub(1, std::memory_order_relaxed);
}

void Canvas::VisitFields(FieldVisitor& v) {
    v("renderMode", renderMode);
    v("worldCamera", worldCamera);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* c = worldCamera.get();
    // Null here makes pixelRect fall back to the whole screen.
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

Rect Canvas::pixelRect() const {
    if (Camera* c = renderCamera()) return c->pixelRect();
    return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    Rect r = pixelRect();
    Vector2 ref = referenceResolution;
    // An empty viewport would give a scale of zero or a logarithm without a finite value.
    if (r.width <= 0 || r.height <= 0) return 1;
    bool w = ref.x > 0, h = ref.y > 0;
    if (w && h) {
        // Blend in log space so that half way between two screens scales by their geometric mean.
        float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
        // With a 1280x720 reference, a 2560x720 viewport and a match of 0.5, lw is 1 and lh is 0,
        // so the scale is 2^0.5, about 1.41.
        float lw = std::log2(r.width / ref.x), lh = std::log2(r.height / ref.y);
        return std::exp2(lw + (lh - lw) * m);
    }
    if (h) return r.height / ref.y;
    if (w) return r.width / ref.x;
    return 1;
}

int Canvas::sortingLayerIndex() const {
    return SortingLayer::Resolve(sortingLayerName);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::CollectSorted(std::vector<Canvas*>& out) {
    (void)g_registered;
    auto& s = Scratch();
    s.clear();
    out.clear();
    if (g_canvases.load(std::memory_order_relaxed) == 0) return;
    uint32_t counter = 0;
    // One counter runs through all the scenes, so at equal layer and order an earlier scene's
    // canvases lie behind a later one's.
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i)
        if (Scene* scene = SceneManager::LoadedSceneAt(i))
            for (auto& root : scene->roots()) Collect(*root, counter, false);
    // The layer outranks the order: layer 0 with order 5 is behind layer 1 with order 0. Hierarchy
    // numbers are unique, so the result is fixed even though std::sort is not stable.
    std::sort(s.begin(), s.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchy < b.hierarchy;
    });
    out.clear();
    for (const Entry& e : s) out.push_back(e.canvas);
    // Drops the canvas pointers, which could dangle by the next call, but keeps the storage for
    // it.
    s.clear();
}

}  // namespace engine
