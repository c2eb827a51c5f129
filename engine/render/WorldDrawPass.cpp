#include "engine/render/WorldDrawPass.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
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
// A renderer found by the walk, with what its object contributes read while the walk is at that object:
// emitting happens in sorted order, which jumps around memory.
struct Item {
    Component* renderer;
    bool isLine;
    int layer;
    int order;
    uint64_t objectId;
    std::string_view name;
    Affine2 objectMap;  // sprites: object local space to world space
};
struct CameraItem {
    Camera* camera;
    uint32_t hierarchy;
};
// What a component is to this pass; it depends only on the component's dynamic type.
enum class Role : uint8_t { None, Sprite, Line, Camera };
struct SortEntry {
    uint64_t key;  // layer, then order, both as ordered unsigned halves
    uint32_t index;
};
// Scratch lists, emptied every frame and kept for their capacity.
struct Scratch {
    std::vector<Item> items;
    std::vector<CameraItem> cameras;
    std::vector<SortEntry> order, spare;
    uint32_t counter = 0;
    // The layer name last resolved in this walk and its index: neighbours mostly share a layer.
    std::string_view layerName;
    int layerIndex = -1;
    std::vector<std::pair<const std::type_info*, Role>> roles;  // learnt once per type
};
Scratch& S() {
    static Scratch s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { WorldDrawPass::Reset(); }), true);

// Object local space to world space.
Affine2 ObjectMap(const Transform& t) {
    Vector3 p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    t.TransformPoints(p, 3);
    Vector2 o = p[0], x = p[1], y = p[2];
    return Affine2{o, x - o, y - o};
}

// One type test per component instead of a dynamic_cast for each role, every frame.
Role RoleOf(Scratch& s, Component* c) {
    const std::type_info* type = &typeid(*c);
    for (const auto& [known, role] : s.roles)
        if (known == type) return role;
    Role role = dynamic_cast<SpriteRenderer*>(c) ? Role::Sprite
                : dynamic_cast<LineRenderer*>(c) ? Role::Line
                : dynamic_cast<Camera*>(c)       ? Role::Camera
                                                 : Role::None;
    s.roles.emplace_back(type, role);
    return role;
}

template <class R>
int LayerOf(Scratch& s, const R& r) {
    if (s.layerIndex < 0 || r.sortingLayerName != s.layerName) {
        s.layerIndex = r.sortingLayerIndex();
        s.layerName = r.sortingLayerName;
    }
    return s.layerIndex;
}

void Collect(GameObject& g) {
    if (!g.activeInHierarchy()) return;
    Scratch& s = S();
    uint32_t h = s.counter++;
    for (auto& c : g.components()) {
        Component* comp = c.get();
        if (!comp->live_ || comp->pendingDestroy_) continue;  // live_ is isActiveAndEnabled()
        switch (RoleOf(s, comp)) {
            case Role::Sprite: {
                auto* r = static_cast<SpriteRenderer*>(comp);
                if (r->sprite)
                    s.items.push_back({r, false, LayerOf(s, *r), r->sortingOrder, g.GetInstanceID(), g.name(),
                                       ObjectMap(g.transform())});
                break;
            }
            case Role::Line: {
                auto* l = static_cast<LineRenderer*>(comp);
                if (l->positionCount() >= 2)
                    s.items.push_back(
                        {l, true, LayerOf(s, *l), l->sortingOrder, g.GetInstanceID(), g.name(), {}});
                break;
            }
            case Role::Camera:
                s.cameras.push_back({static_cast<Camera*>(comp), h});
                break;
            case Role::None:
                break;
        }
    }
    for (auto& child : g.children()) Collect(*child);
}

uint64_t SortKey(const Item& it) {
    auto half = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
    return half(it.layer) << 32 | half(it.order);
}

// Items by (layer, order, hierarchy order). The walk lists them in hierarchy order, so a stable sort by
// (layer, order) is enough: a byte-wise radix sort, which skips the bytes all keys share (most of them, as
// scenes use few layers and orders) and reuses its buffers.
void SortItems(Scratch& s) {
    const size_t n = s.items.size();
    s.order.resize(n);
    uint64_t differs = 0;  // the bits in which some key differs from the first
    for (size_t i = 0; i < n; ++i) {
        uint64_t key = SortKey(s.items[i]);
        s.order[i] = {key, static_cast<uint32_t>(i)};
        differs |= key ^ s.order[0].key;
    }
    if (differs == 0) return;
    s.spare.resize(n);
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differs >> shift) & 0xff) == 0) continue;
        uint32_t count[256] = {};
        for (const SortEntry& e : s.order) ++count[(e.key >> shift) & 0xff];
        uint32_t at = 0;
        for (uint32_t& c : count) {
            uint32_t here = c;
            c = at;
            at += here;
        }
        for (const SortEntry& e : s.order) s.spare[count[(e.key >> shift) & 0xff]++] = e;
        s.order.swap(s.spare);
    }
}

// World to screen for one camera; its projection is affine.
Affine2 CameraMap(const Camera& cam) {
    Vector2 o = cam.WorldToScreenPoint({0, 0, 0});
    Vector2 x = cam.WorldToScreenPoint({1, 0, 0});
    Vector2 y = cam.WorldToScreenPoint({0, 1, 0});
    return Affine2{o, x - o, y - o};
}

void EmitSprite(DrawList& list, const SpriteRenderer& r, const Affine2& objectMap,
                const Affine2& worldToScreen, const DrawList::Source& src) {
    Vector2 size = r.sprite->worldSize();
    Vector2 pivot = r.sprite->pivot;
    // The sprite's pivot sits on the object's origin; flipping mirrors about it.
    float px = r.flipX ? 1 - pivot.x : pivot.x;
    float py = r.flipY ? 1 - pivot.y : pivot.y;
    Affine2 unitToLocal{{-px * size.x, -py * size.y}, {size.x, 0}, {0, size.y}};
    Affine2 unitToScreen = worldToScreen.After(objectMap).After(unitToLocal);
    if (r.sprite->isVector()) {
        if (!SpriteDraw::Overlaps(SpriteDraw::Bounds(unitToScreen), src.clip)) return;
        SpriteDraw::Emit(list, src, r.sprite, unitToScreen, r.color, 1.f, r.flipX, r.flipY);
        return;
    }
    // An image: the corners that decide the culling are the quad itself.
    Vector2 corners[4];
    SpriteDraw::Corners(unitToScreen, corners);
    if (!SpriteDraw::Overlaps(SpriteDraw::Bounds(corners), src.clip)) return;
    SpriteDraw::EmitImage(list, src, r.sprite, corners, r.color, r.flipX, r.flipY);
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
    s.layerIndex = -1;
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i)
        if (Scene* scene = SceneManager::LoadedSceneAt(i))
            for (auto& root : scene->roots()) Collect(*root);

    std::sort(s.cameras.begin(), s.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.hierarchy < b.hierarchy;
    });
    SortItems(s);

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
        for (const SortEntry& e : s.order) {
            const Item& it = s.items[e.index];
            DrawList::Source src{it.objectId, it.name, it.layer, it.order, clip};
            if (it.isLine)
                EmitLine(list, *static_cast<LineRenderer*>(it.renderer), worldToScreen, src);
            else
                EmitSprite(list, *static_cast<SpriteRenderer*>(it.renderer), it.objectMap, worldToScreen,
                           src);
        }
    }
    s.items.clear();
    s.cameras.clear();
    s.order.clear();
    s.spare.clear();
}

void WorldDrawPass::Reset() {
    S() = Scratch{};
}

}  // namespace engine
