/*
 * Updates the world part of the draw list in place instead of building it again. RewriteChanged
 * first makes tests that leave the list alone, then refreshes the clears, the renderers that
 * reported a change and those whose placement moved; RewriteAll goes through the found renderers
 * and compares names too. Both rely on RewriteOne, which refreshes a renderer's record for each
 * camera pass and copies a changed primitive to its remembered index. NoteKept stores the sizes,
 * versions and sprite snapshots that the next frame is tested against.
 */
#include "engine/render/WorldDrawKept.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/BitwiseEqual.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererChanges.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawState.h"
#include "engine/render/WorldPrimitives.h"

namespace engine {

namespace {
using Found = WorldDrawState::Found;

// Transform::worldVersion() of the object, with its parent's asked once for a run of siblings: the walk
// keeps each object's parent, which only a structure change can change.
struct PlacementOf {
    // The starting values already fit a root object, so roots at the head of the walk need no
    // parent lookup and count 0 for it.
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;
    uint64_t operator()(const Found& f) {
        if (f.parent != parent) {
            parent = f.parent;
            parentVersion = parent ? parent->worldVersion() : 0;
        }
        // The larger stamp wins: local version 7 under a parent at 9 gives 9, and once the parent
        // reaches 12 the result no longer equals the stored placement.
        return std::max(f.object->transform().localVersion(), parentVersion);
    }
};

// The sprite must not be null. Its address is kept beside the values so that SpritesAsNoted can
// read it again.
WorldDrawState::SpriteSnap SnapOf(const Sprite* sprite) {
    return {sprite, sprite->worldSize(), sprite->pivot, sprite->isVector()};
}

bool SameSnap(const WorldDrawState::SpriteSnap& a, const WorldDrawState::SpriteSnap& b) {
    return a.sprite == b.sprite && BitwiseEqual(a.size, b.size) && BitwiseEqual(a.pivot, b.pivot) &&
           a.vector == b.vector;
}

bool SpritesAsNoted(const WorldDrawState& s) {
    for (const auto& snap : s.sprites)
        if (!SameSnap(snap, SnapOf(snap.sprite))) return false;
    return true;
}

// A sprite a changed renderer took up joins those compared each frame.
void NoteSprite(WorldDrawState& s, const Sprite* sprite) {
    // The search needs the snapshots sorted by address, and inserting at the position found keeps
    // them so. A sprite already there keeps its snapshot, which SpritesAsNoted has just found to
    // be current.
    auto at =
        std::lower_bound(s.sprites.begin(), s.sprites.end(), sprite,
                         [](const WorldDrawState::SpriteSnap& a, const Sprite* b) { return a.sprite < b; });
    if (at == s.sprites.end() || at->sprite != sprite) s.sprites.insert(at, SnapOf(sprite));
}

// Renderers can share a sprite, so repeats are removed first: A, B, A leaves one snapshot for A
// and one for B, in the address order that NoteSprite searches by. Empties spareSprites.
void MakeSnaps(WorldDrawState& s) {
    auto& v = s.spareSprites;
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    s.sprites.clear();
    for (const Sprite* sprite : v) s.sprites.push_back(SnapOf(sprite));
    v.clear();
}

// Brings renderer i's records and kept primitives up to date; false when its place in the layout no
// longer holds. `names`: whether object names may have changed since the list was made.
bool RewriteOne(WorldDrawState& s, DrawList& list, size_t i, SpriteSizeOf& sizeOf, PlacementOf& placementOf,
                bool names) {
    Found& f = s.found[i];
    const auto& r = *static_cast<const SpriteRenderer*>(f.renderer);
    const Sprite* sprite = r.sprite;
    // With no sprite there is nothing to draw, which fits the layout only if the renderer was not
    // listed before either.
    if (!sprite) return s.lastKey[i] == WorldDrawState::kNotListed;
    const int layer = r.sortingLayerIndex();
    // Another key means another place in the sorted order. This also catches a renderer that has
    // just gained a sprite, since its last key is kNotListed.
    if (WorldDrawState::SortKey(layer, r.sortingOrder) != s.lastKey[i]) return false;
    if (sprite->isVector()) return false;
    const Vector2 size = sizeOf(sprite);
    const uint64_t placement = placementOf(f);
    // Storing the new stamp also makes the second loop of RewriteChanged pass over a renderer that
    // was already handled as a reported change.
    if (placement != f.placement) {
        f.placement = placement;
        f.objectMap = WorldPrimitives::ObjectMap(f.object->transform());
    }
    const SpriteDrawRecord::Look look = SpriteDrawRecord::LookOf(r);
    const std::string_view name = f.object->name();
    const size_t n = s.found.size();
    for (const WorldDrawState::CameraPass& pass : s.passes) {
        // Records lie by camera slot, then renderer: with n = 100, slot 2 and renderer 5 use entry
        // 205. The slot stays the same when another camera gets no pass, which a position in
        // passes would not.
        const size_t at = pass.item->slot * n + i;
        SpriteDrawRecord& record = s.records[at];
        const bool wasDrawn = record.drawn();
        DrawList::Source src{f.object->GetInstanceID(), name, layer, r.sortingOrder, pass.clip, pass.cull};
        const bool changed =
            record.Refresh(look, size, f.placement, f.objectMap, pass.version, pass.worldToScreen, src);
        // Appearing or vanishing would need a primitive inserted or removed, which would shift the
        // indices kept for those after it.
        if (record.drawn() != wasDrawn) return false;
        if (!wasDrawn) continue;
        if (names) {
            // Names are not rewritten in place, so the characters already in the list must match
            // the current name exactly.
            const auto [offset, length] = s.nameAt[at];
            if (length != name.size() || !list.CharsAre(offset, name)) return false;
        }
        if (changed) {
            DrawPrimitive& prim = list.At(s.primIndex[at]);
            // The assignment below replaces the whole primitive, so the place of its name in the
            // list's pool is saved first and put back after.
            const uint32_t offset = prim.nameOffset, length = prim.nameLength;
            prim = record.prim();
            prim.nameOffset = offset;
            prim.nameLength = length;
        }
    }
    return true;
}

// The list may have grown since the world part was made, but not shrunk below it: with 50
// primitives kept, a list of 60 passes and one of 40 does not. Slots are compared in drawing
// order, so two cameras that swap depth fail as well.
bool LayoutMayHold(const WorldDrawState& s, const DrawList& list) {
    return s.kept && s.passSlots == s.lastPassSlots && list.size() >= s.keptPrims &&
           list.pointCount() >= s.keptPoints && list.charCount() >= s.keptChars;
}
}  // namespace

WorldDrawKept::Outcome WorldDrawKept::RewriteChanged(WorldDrawState& s, DrawList& list) {
    if (!LayoutMayHold(s, list) || s.foundLines || s.renames != Object::renameCount() ||
        s.layers != SortingLayer::version())
        return Outcome::Unfit;
    // LayoutMayHold has matched the pass slots by now, so lastPassVersions has an entry for each
    // pass.
    for (size_t c = 0; c < s.passes.size(); ++c)
        if (s.passes[c].version != s.lastPassVersions[c]) return Outcome::Unfit;
    if (!SpritesAsNoted(s)) return Outcome::Unfit;

    // From here on the list is being changed, so a failure must be reported as Broken and no
    // longer as Unfit. The cut drops whatever was appended after the world part.
    list.Truncate(s.keptPrims, s.keptPoints, s.keptChars);
    for (size_t c = 0; c < s.passes.size(); ++c)
        WorldPrimitives::FillClear(list.At(s.clearIndex[c]), *s.passes[c].item->camera, s.passes[c].clip);
    SpriteSizeOf sizeOf;
    PlacementOf placementOf;
    const size_t n = s.found.size();
    for (SpriteRenderer* r : RendererChanges::pending()) {
        // The index may stem from an earlier walk, so it counts only if the entry there points
        // back to this renderer.
        if (!r || r->drawIndex_ >= n || s.found[r->drawIndex_].renderer != r) continue;  // not drawn
        if (r->sprite) NoteSprite(s, r->sprite);
        if (!RewriteOne(s, list, r->drawIndex_, sizeOf, placementOf, false)) return Outcome::Broken;
    }
    // Everything else can only have moved.
    constexpr size_t kAhead = 16;  // objects are scattered: ask for the ones ahead while this one is read
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(&s.found[i + kAhead].object->transform());
        const Found& f = s.found[i];
        if (s.lastKey[i] == WorldDrawState::kNotListed || placementOf(f) == f.placement) continue;
        if (!RewriteOne(s, list, i, sizeOf, placementOf, false)) return Outcome::Broken;
    }
    return Outcome::Done;
}

bool WorldDrawKept::RewriteAll(WorldDrawState& s, DrawList& list) {
    if (!LayoutMayHold(s, list) || s.foundLines) return false;
    // False can be returned after this cut, with the list partly rewritten. Emit then falls
    // through to Rebuild, which clears the list first.
    list.Truncate(s.keptPrims, s.keptPoints, s.keptChars);
    for (size_t c = 0; c < s.passes.size(); ++c) {
        const Camera& cam = *s.passes[c].item->camera;
        DrawPrimitive& clear = list.At(s.clearIndex[c]);
        if (!list.NameIs(clear, cam.gameObject()->name())) return false;
        WorldPrimitives::FillClear(clear, cam, s.passes[c].clip);
    }
    SpriteSizeOf sizeOf;
    PlacementOf placementOf;
    s.spareSprites.clear();
    const size_t n = s.found.size();
    constexpr size_t kAhead = 12;  // objects are scattered: ask for the ones ahead while this one is read
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const char* r = reinterpret_cast<const char*>(s.found[i + kAhead].renderer);
            const char* g = reinterpret_cast<const char*>(s.found[i + kAhead].object);
            // Steps of 64 bytes reach the first 256 bytes of the renderer, and below the first 128
            // of the object. A prefetch is only a hint and does not fault.
            for (int line = 0; line < 4; ++line) __builtin_prefetch(r + 64 * line);
            for (int line = 0; line < 2; ++line) __builtin_prefetch(g + 64 * line);
        }
        const auto& r = *static_cast<const SpriteRenderer*>(s.found[i].renderer);
        if (r.pendingDestroy_) {
            // A renderer marked for destruction must lose its primitive, which cannot be done in
            // place if it was listed.
            if (s.lastKey[i] != WorldDrawState::kNotListed) return false;
            continue;
        }
        if (!RewriteOne(s, list, i, sizeOf, placementOf, true)) return false;
        // NoteKept makes the next snapshots from these; a sprite left out would not be compared
        // next frame.
        if (r.sprite) s.spareSprites.push_back(r.sprite);
    }
    return true;
}

void WorldDrawKept::NoteKept(WorldDrawState& s, const DrawList& list) {
    // These sizes mark where the next rewrite cuts the list, so they must be taken before anything
    // is appended behind the world part.
    s.keptPrims = list.size();
    s.keptPoints = list.pointCount();
    s.keptChars = list.charCount();
    s.lastPassSlots = s.passSlots;
    s.lastPassVersions.clear();
    for (const auto& pass : s.passes) s.lastPassVersions.push_back(pass.version);
    s.renames = Object::renameCount();
    s.layers = SortingLayer::version();
    MakeSnaps(s);
}

}  // namespace engine
