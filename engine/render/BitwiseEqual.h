#pragma once
#include <bit>
#include <cstdint>

namespace engine {

// Whether two values made only of floats hold the same bits: unlike ==, a NaN equals itself and a
// signed zero differs from the other one, so a kept result is reused only for exactly its inputs.
template <class T>
[[gnu::always_inline]] inline bool BitwiseEqual(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0);
    struct Words {
        uint32_t w[sizeof(T) / sizeof(uint32_t)];
    };
    const Words x = std::bit_cast<Words>(a), y = std::bit_cast<Words>(b);
    uint32_t differs = 0;
    for (uint32_t i = 0; i < sizeof(T) / sizeof(uint32_t); ++i) differs |= x.w[i] ^ y.w[i];
    return differs == 0;
}

}  // namespace engine
