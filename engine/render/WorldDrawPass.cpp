#include "engine/render/WorldDrawPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
struct Item {
    Component* renderer;
    bool isLine;
    int layer;
    int order;
    uint32_t hierarchy;
};
struct CameraItem {
    Camera* camera;
    uint32_t hierarchy;
};
// Scratch lists, emptied every frame and kept for their capacity.
struct Scratch {
    std::vector<Item> items;
    std::vector<CameraItem> cameras;
    uint32_t counter = 0;
};
Scratch& S() {
    static Scratch s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { WorldDrawPass::Reset(); }), true);

void Collect(GameObject& g) {
    if (!g.activeInHierarchy()) return;
    Scratch& s = S();
    uint32_t h = s.counter++;
    for (auto& c : g.components()) {
        Component* comp = c.get();
        if (!comp->isActiveAndEnabled() || comp->pendingDestroy_) continue;
        if (auto* r = dynamic_cast<SpriteRenderer*>(comp)) {
            if (r->sprite) s.items.push_back({r, false, r->sortingLayerIndex(), r->sortingOrder, h});
        } else if (auto* l = dynamic_cast<LineRenderer*>(comp)) {
            if (l->positionCount() >= 2)
                s.items.push_back({l, true, l->sortingLayerIndex(), l->sortingOrder, h});
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            s.cameras.push_back({cam, h});
        }
    }
    for (auto& child : g.children()) Collect(*child);
}

// World to screen for one camera; its projection is affine.
Affine2 CameraMap(const Camera& cam) {
    Vector2 o = cam.WorldToScreenPoint({0, 0, 0});
    Vector2 x = cam.WorldToScreenPoint({1, 0, 0});
    Vector2 y = cam.WorldToScreenPoint({0, 1, 0});
    return Affine2{o, x - o, y - o};
}

// Object local space to world space.
Affine2 ObjectMap(const Transform& t) {
    Vector2 o = t.TransformPoint({0, 0, 0});
    Vector2 x = t.TransformPoint({1, 0, 0});
    Vector2 y = t.TransformPoint({0, 1, 0});
    return Affine2{o, x - o, y - o};
}

void EmitSprite(DrawList& list, const SpriteRenderer& r, const Affine2& worldToScreen,
                const DrawList::Source& src) {
    Vector2 size = r.sprite->worldSize();
    Vector2 pivot = r.sprite->pivot;
    // The sprite's pivot sits on the object's origin; flipping mirrors about it.
    float px = r.flipX ? 1 - pivot.x : pivot.x;
    float py = r.flipY ? 1 - pivot.y : pivot.y;
    Affine2 unitToLocal{{-px * size.x, -py * size.y}, {size.x, 0}, {0, size.y}};
    Affine2 unitToScreen = worldToScreen.After(ObjectMap(r.transform())).After(unitToLocal);
    if (!SpriteDraw::Overlaps(SpriteDraw::Bounds(unitToScreen), src.clip)) return;
    SpriteDraw::Emit(list, src, r.sprite, unitToScreen, r.color, 1.f, r.flipX, r.flipY);
}

void EmitLine(DrawList& list, const LineRenderer& l, const Affine2& worldToScreen,
              const DrawList::Source& src) {
    float unit = worldToScreen.ay.magnitude();
    float width = std::max(0.f, l.width) * unit;
    // Cull by the box around the points, widened by the stroke.
    Vector2 first = worldToScreen(l.WorldPoint(0));
    float x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
    for (int i = 1; i < l.positionCount(); ++i) {
        Vector2 v = worldToScreen(l.WorldPoint(i));
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    Rect box{x0 - width, y0 - width, x1 - x0 + 2 * width, y1 - y0 + 2 * width};
    if (!SpriteDraw::Overlaps(box, src.clip)) return;
    DrawPrimitive& p = list.Add(DrawKind::Line, src);
    p.shape = ShapeKind::Line;
    p.color = SpriteDraw::Clamp(l.color);
    p.outlineWidth = width;
    p.closed = l.loop;
    list.BeginPoints(p);
    for (int i = 0; i < l.positionCount(); ++i) list.AddPoint(worldToScreen(l.WorldPoint(i)));
    list.EndPoints(p);
}
}  // namespace

void WorldDrawPass::Emit(DrawList& list) {
    (void)g_registered;
    Scratch& s = S();
    s.items.clear();
    s.cameras.clear();
    s.counter = 0;
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i)
        if (Scene* scene = SceneManager::LoadedSceneAt(i))
            for (auto& root : scene->roots()) Collect(*root);

    std::sort(s.cameras.begin(), s.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.hierarchy < b.hierarchy;
    });
    std::sort(s.items.begin(), s.items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchy < b.hierarchy;
    });

    for (const CameraItem& ci : s.cameras) {
        Camera& cam = *ci.camera;
        Rect clip = cam.pixelRect();
        if (clip.width <= 0 || clip.height <= 0) continue;
        GameObject* camObject = cam.gameObject();
        DrawPrimitive& clear =
            list.Add(DrawKind::Clear, {camObject->GetInstanceID(), camObject->name(), 0, 0, clip});
        clear.rect = clip;
        clear.color = SpriteDraw::Clamp(cam.backgroundColor);

        Affine2 worldToScreen = CameraMap(cam);
        for (const Item& it : s.items) {
            GameObject* g = it.renderer->gameObject();
            DrawList::Source src{g->GetInstanceID(), g->name(), it.layer, it.order, clip};
            if (it.isLine)
                EmitLine(list, *static_cast<LineRenderer*>(it.renderer), worldToScreen, src);
            else
                EmitSprite(list, *static_cast<SpriteRenderer*>(it.renderer), worldToScreen, src);
        }
    }
    s.items.clear();
    s.cameras.clear();
}

void WorldDrawPass::Reset() {
    S() = Scratch{};
}

}  // namespace engine
