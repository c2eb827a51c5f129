#include "engine/render/WorldDrawSort.h"

#include "engine/render/WorldDrawState.h"

namespace engine {

// The walk lists the items in hierarchy order, so a stable sort by (layer, order) is enough: a byte-wise
// radix sort, which skips the bytes all keys share (most of them, as scenes use few layers and orders) and
// reuses its buffers.
void WorldDrawSort::Sort(WorldDrawState& s) {
    const size_t n = s.items.size();
    // The same renderers with the same keys as last frame sort the same way.
    bool same = n == s.order.size() && n == s.keys.size();
    s.keys.resize(n);
    s.itemFound.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = WorldDrawState::SortKey(s.items[i]);
        same = same && key == s.keys[i] && s.items[i].found == s.itemFound[i];
        s.keys[i] = key;
        s.itemFound[i] = s.items[i].found;
    }
    if (same) return;
    s.order.resize(n);
    uint64_t differs = 0;  // the bits in which some key differs from the first
    for (size_t i = 0; i < n; ++i) {
        uint64_t key = s.keys[i];
        s.order[i] = {key, static_cast<uint32_t>(i)};
        differs |= key ^ s.order[0].key;
    }
    if (differs == 0) return;
    s.spare.resize(n);
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differs >> shift) & 0xff) == 0) continue;
        uint32_t count[256] = {};
        for (const WorldDrawState::SortEntry& e : s.order) ++count[(e.key >> shift) & 0xff];
        uint32_t at = 0;
        for (uint32_t& c : count) {
            uint32_t here = c;
            c = at;
            at += here;
        }
        for (const WorldDrawState::SortEntry& e : s.order) s.spare[count[(e.key >> shift) & 0xff]++] = e;
        s.order.swap(s.spare);
    }
}

}  // namespace engine
