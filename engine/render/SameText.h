#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// String equality for the short names and layer names a frame compares by the thousand: eight bytes at a
// time, inline, instead of a library call per comparison.
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    size_t n = a.size();
    for (; n >= 8; n -= 8, x += 8, y += 8) {
        uint64_t u, v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        if (u != v) return false;
    }
    for (; n > 0; --n, ++x, ++y)
        if (*x != *y) return false;
    return true;
}

}  // namespace engine
