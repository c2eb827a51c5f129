/*
 * Fills the world part of the draw list and reuses last frame's work where it can. Emit has the
 * scenes walked if they changed, lists the camera passes, then tries three ways from cheap to
 * costly: rewriting what changed, rewriting everything, and listing, sorting and rebuilding from
 * an empty list. The steps share one static WorldDrawState and depend on their order: passes use
 * the camera slots given by the walk, and Rebuild reads the sorted items. Pending renderer changes
 * are cleared only once the list reflects them.
 */
#include "engine/render/WorldDrawPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/BitwiseEqual.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RendererChanges.h"
#include "engine/render/SameText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawKept.h"
#include "engine/render/WorldDrawSort.h"
#include "engine/render/WorldDrawState.h"
#include "engine/render/WorldDrawWalk.h"
#include "engine/render/WorldPrimitives.h"

namespace engine {

namespace {
using Found = WorldDrawState::Found;
using Item = WorldDrawState::Item;
using CameraItem = WorldDrawState::CameraItem;
using CameraPass = WorldDrawState::CameraPass;

// Constructed on first use, so a call made during static initialization finds it ready.
WorldDrawState& S() {
    static WorldDrawState s;
    return s;
}
// The comma expression yields true, which lets a constant's initializer carry out the
// registration.
const bool g_registered = (StaticReset::Register([] { WorldDrawPass::Reset(); }), true);

// Lines keep no layer index of their own; neighbours mostly share a layer name.
int LayerOf(WorldDrawState& s, const LineRenderer& l) {
    if (s.layerIndex < 0 || !SameText(l.sortingLayerName, s.layerName)) {
        s.layerIndex = l.sortingLayerIndex();
        s.layerName = l.sortingLayerName;
    }
    return s.layerIndex;
}

// This frame's drawable renderers, in hierarchy order, with their layer and order.
void ListItems(WorldDrawState& s) {
    s.complex = false;
    // Forgets the layer cached by LayerOf: layerName is a view that owns no characters, so it must
    // not be compared with names in a later frame.
    s.layerIndex = -1;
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
        // The walk leaves out components already marked, so this one was marked after it.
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
        // A run of renderers with the same sprite tests it only once.
        if (r->sprite != sprite) {
            sprite = r->sprite;
            s.complex = s.complex || sprite->isVector();
        }
        s.items.push_back({i, r->sortingLayerIndex(), r->sortingOrder, f.object->GetInstanceID(),
                           f.object->name(), SpriteDrawRecord::LookOf(*r)});
        uint64_t placement = f.object->transform().worldVersion();
        if (placement != f.placement) {
            f.placement = placement;
            f.objectMap = WorldPrimitives::ObjectMap(f.object->transform());
        }
    }
}

// Makes the world part again, noting its layout for the frames that follow.
void Rebuild(WorldDrawState& s, DrawList& list) {
    list.Clear();
    SpriteSizeOf sizeOf;
    const size_t n = s.found.size();
    // The value ~0u stands for no primitive: the renderer is culled for that camera, not listed,
    // or drawn in a way that is not kept.
    s.primIndex.assign(s.foundCameras.size() * n, ~0u);
    s.nameAt.assign(s.foundCameras.size() * n, {0, 0});
    // Renderers missing from items keep kNotListed, by which RewriteOne notices when one of them
    // becomes drawable.
    s.lastKey.assign(n, WorldDrawState::kNotListed);
    s.spareSprites.clear();
    for (const Item& it : s.items) {
        s.lastKey[it.found] = WorldDrawState::SortKey(it);
        if (it.look.sprite) s.spareSprites.push_back(it.look.sprite);
    }
    s.clearIndex.clear();
    for (const CameraPass& pass : s.passes) {
        const Camera& cam = *pass.item->camera;
        GameObject* camObject = cam.gameObject();
        // Taken before Add, so it is the index that the Clear is about to get.
        s.clearIndex.push_back(static_cast<uint32_t>(list.size()));
        WorldPrimitives::FillClear(
            list.Add(DrawKind::Clear, {camObject->GetInstanceID(), camObject->name(), 0, 0, pass.clip, {}}),
            cam, pass.clip);
        for (size_t k = 0; k < s.order.size(); ++k) {
            // Two lookups: the sorted entry gives a position in items, and the item gives one in
            // found. If order[0].index is 7 and items[7].found is 9, renderer 9 is drawn first,
            // and its record and key are kept under 9.
            const Item& it = s.items[s.order[k].index];
            const Found& f = s.found[it.found];
            DrawList::Source src{it.objectId, it.name, it.layer, it.order, pass.clip, pass.cull};
            if (f.isLine) {
                WorldPrimitives::EmitLine(list, *static_cast<LineRenderer*>(f.renderer), pass.worldToScreen,
                                          src);
                continue;
            }
            Vector2 size = sizeOf(it.look.sprite);
            if (it.look.sprite->isVector()) {
                WorldPrimitives::EmitVectorSprite(list, it.look, size, f.objectMap, pass.worldToScreen, src);
                continue;
            }
            const size_t at = pass.item->slot * n + it.found;
            SpriteDrawRecord& record = s.records[at];
            record.Refresh(it.look, size, f.placement, f.objectMap, pass.version, pass.worldToScreen, src);
            // The refreshed record stays behind even when nothing is drawn, so that RewriteOne can
            // tell when the renderer comes into view.
            if (!record.drawn()) continue;
            s.primIndex[at] = static_cast<uint32_t>(list.size());
            list.AddCopy(record.prim(), it.name);
            s.nameAt[at] = {list.primitives().back().nameOffset, list.primitives().back().nameLength};
        }
    }
}

// The cameras to draw this frame, by depth, with their maps; a camera whose map or clip changed gets a new
// version, which makes every record made for it stale.
void ListPasses(WorldDrawState& s) {
    // The sort works on a copy, so foundCameras stays in the order of its slots.
    s.cameras = s.foundCameras;
    std::sort(s.cameras.begin(), s.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.hierarchy < b.hierarchy;
    });
    s.passes.clear();
    s.passSlots.clear();
    for (const CameraItem& ci : s.cameras) {
        Rect clip = ci.camera->pixelRect();
        // A camera without area gets no pass. If it had one last frame, passSlots now differs and
        // the kept layout is given up.
        if (clip.width <= 0 || clip.height <= 0) continue;
        Affine2 worldToScreen = WorldPrimitives::CameraMap(*ci.camera);
        // With a clip of 800 by 600 at the origin and a margin of 0.25, mx is 200 and my is 150,
        // so the culling rect starts at (-200, -150) and measures 1200 by 900.
        const float mx = clip.width * s.cullMargin, my = clip.height * s.cullMargin;
        const Rect cull{clip.x - mx, clip.y - my, clip.width + 2 * mx, clip.height + 2 * my};
        WorldDrawState::CameraState& state = s.cameraStates[ci.slot];
        // Version 0 marks a state the walk has just reset, and the increment comes first, so a
        // used state has at least 1. All cameras draw from one counter that a new walk leaves
        // running, so two different maps do not share a number.
        if (state.version == 0 || !BitwiseEqual(state.worldToScreen, worldToScreen) ||
            !BitwiseEqual(state.clip, clip) || !BitwiseEqual(state.cull, cull))
            state = {worldToScreen, clip, cull, ++s.cameraVersions};
        // The pass points into s.cameras, which must not be changed until the list is finished;
        // Emit empties it last.
        s.passes.push_back({&ci, clip, cull, worldToScreen, state.version});
        s.passSlots.push_back(ci.slot);
    }
}
}  // namespace

void WorldDrawPass::Emit(DrawList& list) {
    (void)g_registered;
    WorldDrawState& s = S();
    WorldDrawWalk::IfChanged(s);
    ListPasses(s);
    WorldDrawKept::Outcome outcome = WorldDrawKept::RewriteChanged(s, list);
    // Only Unfit is worth a full rewrite. After Broken the layout is known not to hold, so that
    // goes straight to the rebuild.
    if (outcome == WorldDrawKept::Outcome::Unfit && WorldDrawKept::RewriteAll(s, list)) {
        WorldDrawKept::NoteKept(s, list);
        outcome = WorldDrawKept::Outcome::Done;
    }
    if (outcome != WorldDrawKept::Outcome::Done) {
        ListItems(s);
        WorldDrawSort::Sort(s);
        Rebuild(s, list);
        // After a frame with lines or vector sprites this is false, so both rewrites refuse next
        // time and the list is built again.
        s.kept = !s.complex;
        WorldDrawKept::NoteKept(s, list);
    }
    RendererChanges::Clear();
    s.items.clear();
    s.cameras.clear();
}

void WorldDrawPass::SetCullMargin(float viewFraction) {
    // The comparison is false for NaN too, so both NaN and negative values give 0. A new margin
    // alters the culling rects, which gives the cameras new versions in ListPasses.
    S().cullMargin = viewFraction > 0 ? viewFraction : 0;
}

void WorldDrawPass::Reset() {
    // The new state has walked false, so the next Emit walks the scenes again.
    S() = WorldDrawState{};
}

}  // namespace engine
