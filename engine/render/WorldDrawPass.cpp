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
#include "engine/render/BitwiseEqual.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SameText.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/SpriteDrawRecord.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// What component is to this pass; it depends only on the component's dynamic type.
enum class Role : uint8_t { None, Sprite, Line, Camera };
// A live renderer the walk found, in hierarchy order, with what is kept for it between frames.
struct Found {
    Component* renderer;
    GameObject* object;
    bool isLine;
    uint64_t placement = 0;  // the object's Transform::worldVersion() when objectMap was made
    Affine2 objectMap;       // sprites: object local space to world space
};
// A renderer drawn this frame; sorted, then emitted, which jumps around memory.
struct Item {
    uint32_t found;
    int layer;
    int order;
    uint64_t objectId;
    std::string_view name;  // read with the rest of the object, in hierarchy order
    SpriteDrawRecord::Look look;  // sprites
};
struct CameraItem {
    Camera* camera;
    uint32_t hierarchy;
    uint32_t slot;  // index among the cameras the walk found
};
// The map and clip a camera had last frame; `version` changes when either does.
struct CameraState {
    Affine2 worldToScreen;
    Rect clip;
    uint64_t version = 0;
};
// A camera drawn this frame, with its map and clip.
struct CameraPass {
    const CameraItem* item;
    Rect clip;
    Affine2 worldToScreen;
    uint64_t version;
};

struct SortEntry {
    uint64_t key;  // layer, then order, both as ordered unsigned halves
    uint32_t index;
};
// The walk's result is kept while the hierarchy's structure stays the same (Transform::structureVersion
// and the loaded scenes' roots); per-frame lists are emptied every frame and kept for their capacity.
struct Scratch {
    bool walked = false;
    uint64_t structure = 0;
    std::vector<const void*> roots;  // the loaded scenes and their roots, in order
    std::vector<Found> found;
    std::vector<CameraItem> foundCameras;
    std::vector<CameraState> cameraStates;  // by slot
    std::vector<SpriteDrawRecord> records;  // slot * found.size() + found index
    std::vector<uint32_t> primIndex;        // the same: where its primitive is in the list, if drawn
    // And its name in the list's pool, so that checking it leaves the primitive, far off in sorted order,
    // untouched.
    std::vector<std::pair<uint32_t, uint32_t>> nameAt;  // offset, length
    uint64_t cameraVersions = 0;
    uint32_t counter = 0;
    // Last frame's world part of the list, rewritten in place while its layout holds: the same cameras
    // drawn, the same renderers with the same layers and orders (so in the same sorted order), each a
    // single image quad that stays drawn or culled.
    bool kept = false;
    size_t keptPrims = 0, keptPoints = 0, keptChars = 0;
    std::vector<uint64_t> lastKey;  // by found index; kNotListed when it was not drawable
    std::vector<uint32_t> passSlots, lastPassSlots;
    std::vector<uint32_t> clearIndex;  // by pass
    bool complex = false;  // this frame has lines or vector sprites, whose primitives vary in number

    std::vector<Item> items;
    std::vector<CameraItem> cameras;
    std::vector<SortEntry> order, spare;
    std::vector<uint64_t> keys;         // last frame's sort keys, by item
    std::vector<uint32_t> itemFound;    // and their renderers
    std::vector<const void*> spareRoots;
    std::vector<CameraPass> passes;
    // The layer name last resolved this frame and its index: neighbours mostly share a layer.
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

// One type test per component instead of a dynamic_cast for each role.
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
    if (s.layerIndex < 0 || !SameText(r.sortingLayerName, s.layerName)) {
        s.layerIndex = r.sortingLayerIndex();
        s.layerName = r.sortingLayerName;
    }
    return s.layerIndex;
}

void Collect(Scratch& s, GameObject& g) {
    if (!g.activeInHierarchy()) return;
    uint32_t h = s.counter++;
    for (auto& c : g.components()) {
        Component* comp = c.get();
        if (!comp->live_ || comp->pendingDestroy_) continue;  // live_ is isActiveAndEnabled()
        const Role role = RoleOf(s, comp);
        switch (role) {
            case Role::Sprite:
            case Role::Line:
                s.found.push_back({comp, &g, role == Role::Line, 0, {}});
                break;
            case Role::Camera:
                s.foundCameras.push_back({static_cast<Camera*>(comp), h, 0});
                break;
            case Role::None:
                break;
        }
    }
    for (auto& child : g.children()) Collect(s, *child);
}

// The loaded scenes and their roots, which change without touching the structure version.
void ListRoots(std::vector<const void*>& out) {
    out.clear();
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i) {
        Scene* scene = SceneManager::LoadedSceneAt(i);
        out.push_back(scene);
        if (scene)
            for (auto& root : scene->roots()) out.push_back(root.get());
    }
}

void WalkIfChanged(Scratch& s, std::vector<const void*>& roots) {
    ListRoots(roots);
    if (s.walked && s.structure == Transform::structureVersion() && roots == s.roots) return;
    s.walked = true;
    s.structure = Transform::structureVersion();
    s.roots.swap(roots);
    s.found.clear();
    s.foundCameras.clear();
    s.counter = 0;
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i)
        if (Scene* scene = SceneManager::LoadedSceneAt(i))
            for (auto& root : scene->roots()) Collect(s, *root);
    for (uint32_t i = 0; i < s.foundCameras.size(); ++i) s.foundCameras[i].slot = i;
    s.cameraStates.assign(s.foundCameras.size(), CameraState{});
    s.records.assign(s.foundCameras.size() * s.found.size(), SpriteDrawRecord{});
    s.kept = false;
}

// This frame's drawable renderers, in hierarchy order, with their layer and order.
void ListItems(Scratch& s) {
    s.complex = false;
    const Sprite* sprite = nullptr;
    constexpr uint32_t kAhead = 12;  // objects are scattered: ask for the ones ahead while this one is read
    for (uint32_t i = 0; i < s.found.size(); ++i) {
        if (i + kAhead < s.found.size()) {
            const char* r = reinterpret_cast<const char*>(s.found[i + kAhead].renderer);
            const char* g = reinterpret_cast<const char*>(s.found[i + kAhead].object);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(r + 64 * line);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(g + 64 * line);
        }
        Found& f = s.found[i];
        if (f.renderer->pendingDestroy_) continue;
        if (f.isLine) {
            auto* l = static_cast<LineRenderer*>(f.renderer);
            if (l->positionCount() >= 2) {
                s.items.push_back(
                    {i, LayerOf(s, *l), l->sortingOrder, f.object->GetInstanceID(), f.object->name(), {}});
                s.complex = true;
            }
            continue;
        }
        auto* r = static_cast<SpriteRenderer*>(f.renderer);
        if (!r->sprite) continue;
        if (r->sprite != sprite) {
            sprite = r->sprite;
            s.complex = s.complex || sprite->isVector();
        }
        s.items.push_back({i, LayerOf(s, *r), r->sortingOrder, f.object->GetInstanceID(), f.object->name(),
                           SpriteDrawRecord::LookOf(*r)});
        uint64_t placement = f.object->transform().worldVersion();
        if (placement != f.placement) {
            f.placement = placement;
            f.objectMap = ObjectMap(f.object->transform());
        }
    }
}

uint64_t SortKey(int layer, int order) {
    auto half = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
    return half(layer) << 32 | half(order);
}
uint64_t SortKey(const Item& it) { return SortKey(it.layer, it.order); }
constexpr uint64_t kNotListed = ~uint64_t{0};  // no layer and order pack to it: layers are small

// Items by (layer, order, hierarchy order). The walk lists them in hierarchy order, so a stable sort by
// (layer, order) is enough: a byte-wise radix sort, which skips the bytes all keys share (most of them, as
// scenes use few layers and orders) and reuses its buffers.
void SortItems(Scratch& s) {
    const size_t n = s.items.size();
    // The same renderers with the same keys as last frame sort the same way.
    bool same = n == s.order.size() && n == s.keys.size();
    s.keys.resize(n);
    s.itemFound.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = SortKey(s.items[i]);
        same = same && key == s.keys[i] && s.items[i].found == s.itemFound[i];
        s.keys[i] = key;
        s.itemFound[i] = s.items[i].found;
    }
    if (same) return;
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

// Bitwise, so that a NaN or a signed zero never passes for the value it replaced.
template <class T>
bool Same(const T& a, const T& b) {
    return BitwiseEqual(a, b);
}

// World to screen for one camera; its projection is affine.
Affine2 CameraMap(const Camera& cam) {
    Vector2 o = cam.WorldToScreenPoint({0, 0, 0});
    Vector2 x = cam.WorldToScreenPoint({1, 0, 0});
    Vector2 y = cam.WorldToScreenPoint({0, 1, 0});
    return Affine2{o, x - o, y - o};
}

void EmitVectorSprite(DrawList& list, const SpriteDrawRecord::Look& r, Vector2 size,
                      const Affine2& objectMap, const Affine2& worldToScreen, const DrawList::Source& src) {
    Vector2 pivot = r.sprite->pivot;
    // The sprite's pivot sits on the object's origin; flipping mirrors about it.
    float px = r.flipX ? 1 - pivot.x : pivot.x;
    float py = r.flipY ? 1 - pivot.y : pivot.y;
    Affine2 unitToLocal{{-px * size.x, -py * size.y}, {size.x, 0}, {0, size.y}};
    Affine2 unitToScreen = worldToScreen.After(objectMap).After(unitToLocal);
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

void ClearFor(DrawPrimitive& clear, const Camera& cam, Rect clip) {
    clear.rect = clip;
    clear.color = SpriteDraw::Clamp(cam.backgroundColor);
}

// The sprites' worldSize(), asked once per run of renderers sharing a sprite: none changes while drawing.
struct SizeOf {
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 operator()(const Sprite* of) {
        if (of != sprite) {
            sprite = of;
            size = of->worldSize();
        }
        return size;
    }
};

// Rewrites last frame's world part in place, walking the renderers in hierarchy order; false (with the
// part half rewritten) as soon as its layout no longer holds, and the list must be made again.
bool RewriteInPlace(Scratch& s, DrawList& list, const std::vector<CameraPass>& passes) {
    if (!s.kept || s.passSlots != s.lastPassSlots || list.size() < s.keptPrims ||
        list.pointCount() < s.keptPoints || list.charCount() < s.keptChars)
        return false;
    list.Truncate(s.keptPrims, s.keptPoints, s.keptChars);
    for (size_t c = 0; c < passes.size(); ++c) {
        const Camera& cam = *passes[c].item->camera;
        DrawPrimitive& clear = list.At(s.clearIndex[c]);
        if (!list.NameIs(clear, cam.gameObject()->name())) return false;
        ClearFor(clear, cam, passes[c].clip);
    }
    SizeOf sizeOf;
    const size_t n = s.found.size();
    constexpr size_t kAhead = 12;  // objects are scattered: ask for the ones ahead while this one is read
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const char* r = reinterpret_cast<const char*>(s.found[i + kAhead].renderer);
            const char* g = reinterpret_cast<const char*>(s.found[i + kAhead].object);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(r + 64 * line);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(g + 64 * line);
        }
        Found& f = s.found[i];
        if (f.isLine) return false;
        const auto& r = *static_cast<const SpriteRenderer*>(f.renderer);
        if (r.pendingDestroy_ || !r.sprite) {
            if (s.lastKey[i] != kNotListed) return false;
            continue;
        }
        const int layer = LayerOf(s, r);
        if (SortKey(layer, r.sortingOrder) != s.lastKey[i]) return false;
        const Vector2 size = sizeOf(r.sprite);
        if (r.sprite->isVector()) return false;
        const uint64_t placement = f.object->transform().worldVersion();
        if (placement != f.placement) {
            f.placement = placement;
            f.objectMap = ObjectMap(f.object->transform());
        }
        const SpriteDrawRecord::Look look = SpriteDrawRecord::LookOf(r);
        const std::string_view name = f.object->name();
        for (const CameraPass& pass : passes) {
            const size_t at = pass.item->slot * n + i;
            SpriteDrawRecord& record = s.records[at];
            const bool wasDrawn = record.drawn();
            DrawList::Source src{f.object->GetInstanceID(), name, layer, r.sortingOrder, pass.clip};
            const bool changed =
                record.Refresh(look, size, f.placement, f.objectMap, pass.version, pass.worldToScreen, src);
            if (record.drawn() != wasDrawn) return false;
            if (!wasDrawn) continue;
            const auto [offset, length] = s.nameAt[at];
            if (length != name.size() || !list.CharsAre(offset, name)) return false;
            if (changed) {
                DrawPrimitive& prim = list.At(s.primIndex[at]);
                const uint32_t offset = prim.nameOffset, length = prim.nameLength;
                prim = record.prim();
                prim.nameOffset = offset;
                prim.nameLength = length;
            }
        }
    }
    return true;
}

// Makes the world part again, noting its layout for the frames that follow.
void Rebuild(Scratch& s, DrawList& list, const std::vector<CameraPass>& passes) {
    list.Clear();
    SizeOf sizeOf;
    const size_t n = s.found.size();
    s.primIndex.assign(s.foundCameras.size() * n, ~0u);
    s.nameAt.assign(s.foundCameras.size() * n, {0, 0});
    s.lastKey.assign(n, kNotListed);
    for (const Item& it : s.items) s.lastKey[it.found] = SortKey(it);
    s.clearIndex.clear();
    for (const CameraPass& pass : passes) {
        const Camera& cam = *pass.item->camera;
        GameObject* camObject = cam.gameObject();
        s.clearIndex.push_back(static_cast<uint32_t>(list.size()));
        ClearFor(list.Add(DrawKind::Clear, {camObject->GetInstanceID(), camObject->name(), 0, 0, pass.clip}),
                 cam, pass.clip);
        for (size_t k = 0; k < s.order.size(); ++k) {
            const Item& it = s.items[s.order[k].index];
            const Found& f = s.found[it.found];
            DrawList::Source src{it.objectId, it.name, it.layer, it.order, pass.clip};
            if (f.isLine) {
                EmitLine(list, *static_cast<LineRenderer*>(f.renderer), pass.worldToScreen, src);
                continue;
            }
            Vector2 size = sizeOf(it.look.sprite);
            if (it.look.sprite->isVector()) {
                EmitVectorSprite(list, it.look, size, f.objectMap, pass.worldToScreen, src);
                continue;
            }
            const size_t at = pass.item->slot * n + it.found;
            SpriteDrawRecord& record = s.records[at];
            record.Refresh(it.look, size, f.placement, f.objectMap, pass.version, pass.worldToScreen, src);
            if (!record.drawn()) continue;
            s.primIndex[at] = static_cast<uint32_t>(list.size());
            list.AddCopy(record.prim(), it.name);
            s.nameAt[at] = {list.primitives().back().nameOffset, list.primitives().back().nameLength};
        }
    }
}
}  // namespace

void WorldDrawPass::Emit(DrawList& list) {
    (void)g_registered;
    Scratch& s = S();
    WalkIfChanged(s, s.spareRoots);
    s.cameras = s.foundCameras;
    std::sort(s.cameras.begin(), s.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.hierarchy < b.hierarchy;
    });
    std::vector<CameraPass>& passes = s.passes;
    passes.clear();
    s.passSlots.clear();
    for (const CameraItem& ci : s.cameras) {
        Rect clip = ci.camera->pixelRect();
        if (clip.width <= 0 || clip.height <= 0) continue;
        Affine2 worldToScreen = CameraMap(*ci.camera);
        CameraState& state = s.cameraStates[ci.slot];
        if (state.version == 0 || !Same(state.worldToScreen, worldToScreen) || !Same(state.clip, clip))
            state = {worldToScreen, clip, ++s.cameraVersions};
        passes.push_back({&ci, clip, worldToScreen, state.version});
        s.passSlots.push_back(ci.slot);
    }

    s.layerIndex = -1;
    if (!RewriteInPlace(s, list, passes)) {
        s.layerIndex = -1;
        ListItems(s);
        SortItems(s);
        Rebuild(s, list, passes);
        s.kept = !s.complex;
        s.keptPrims = list.size();
        s.keptPoints = list.pointCount();
        s.keptChars = list.charCount();
        s.lastPassSlots = s.passSlots;
    }
    s.items.clear();
    s.cameras.clear();
}

void WorldDrawPass::Reset() {
    S() = Scratch{};
}

}  // namespace engine
