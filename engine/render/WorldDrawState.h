#pragma once
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/render/SpriteDrawRecord.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class Sprite;
class Transform;

// What the world pass keeps between frames. The walk's result is kept while the hierarchy's structure stays
// the same (Transform::structureVersion and the loaded scenes' roots); per-frame lists are emptied every
// frame and kept for their capacity.
struct WorldDrawState {
    // What a component is to the pass; it depends only on the component's dynamic type.
    enum class Role : uint8_t { None, Sprite, Line, Camera };
    // A live renderer the walk found, in hierarchy order, with what is kept for it between frames.
    struct Found {
        Component* renderer;
        GameObject* object;
        const Transform* parent;  // the object's parent's, fixed while the structure is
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
        std::string_view name;        // read with the rest of the object, in hierarchy order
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
        Rect cull;
        uint64_t version = 0;
    };
    // A camera drawn this frame, with its map, clip and culling rect.
    struct CameraPass {
        const CameraItem* item;
        Rect clip;
        Rect cull;
        Affine2 worldToScreen;
        uint64_t version;
    };
    struct SortEntry {
        uint64_t key;  // layer, then order, both as ordered unsigned halves
        uint32_t index;
    };
    // What the kept primitives took from a sprite the renderers share; sprites are assets with public
    // fields, so they are compared each frame (there are few).
    struct SpriteSnap {
        const Sprite* sprite;
        Vector2 size, pivot;
        bool vector;
    };

    bool walked = false;
    uint64_t structure = 0;
    std::vector<const void*> roots;  // the loaded scenes and their roots, in order
    std::vector<Found> found;
    bool foundLines = false;
    std::vector<CameraItem> foundCameras;
    std::vector<CameraState> cameraStates;  // by slot
    std::vector<SpriteDrawRecord> records;  // slot * found.size() + found index
    std::vector<uint32_t> primIndex;        // the same: where its primitive is in the list, if drawn
    // And its name in the list's pool, so that checking it leaves the primitive, far off in sorted order,
    // untouched.
    std::vector<std::pair<uint32_t, uint32_t>> nameAt;  // offset, length
    uint64_t cameraVersions = 0;
    float cullMargin = 0;  // WorldDrawPass::SetCullMargin
    uint32_t counter = 0;
    // Last frame's world part of the list, rewritten in place while its layout holds: the same cameras
    // drawn, the same renderers with the same layers and orders (so in the same sorted order), each a
    // single image quad that stays drawn or culled.
    bool kept = false;
    size_t keptPrims = 0, keptPoints = 0, keptChars = 0;
    std::vector<uint64_t> lastKey;  // by found index; kNotListed when it was not drawable
    std::vector<uint32_t> passSlots, lastPassSlots;
    std::vector<uint64_t> lastPassVersions;
    std::vector<uint32_t> clearIndex;  // by pass
    bool complex = false;  // this frame has lines or vector sprites, whose primitives vary in number
    // What else the kept part depends on without its renderers telling: names, layers and sprites.
    uint64_t renames = 0;
    uint64_t layers = 0;
    std::vector<SpriteSnap> sprites;  // by address

    std::vector<Item> items;
    std::vector<CameraItem> cameras;
    std::vector<SortEntry> order, spare;
    std::vector<uint64_t> keys;       // last frame's sort keys, by item
    std::vector<uint32_t> itemFound;  // and their renderers
    std::vector<const void*> spareRoots;
    std::vector<CameraPass> passes;
    std::vector<const Sprite*> spareSprites;
    // The layer name last resolved this frame and its index: neighbouring lines mostly share a layer.
    std::string_view layerName;
    int layerIndex = -1;
    std::vector<std::pair<const std::type_info*, Role>> roles;  // learnt once per type

    static constexpr uint64_t kNotListed = ~uint64_t{0};  // no layer and order pack to it: layers are small
    static uint64_t SortKey(int layer, int order) {
        auto half = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
        return half(layer) << 32 | half(order);
    }
    static uint64_t SortKey(const Item& it) { return SortKey(it.layer, it.order); }
};

}  // namespace engine
