/*
 * Draws all random values from one shared stream, so each call shifts the results of later ones.
 * The stream has no lock.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
// A permuted congruential generator: 64-bit state, 32-bit output, good statistics for its size.
struct Stream {
    uint64_t state = 0;
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + kIncrement;
        auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // Rotates right by rot. The mask turns a left shift of 32, undefined when rot is 0, into
        // 0.
        return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
    }
    void Seed(int seed) {
        state = 0;
        Next();
        state += static_cast<uint64_t>(static_cast<uint32_t>(seed));
        Next();
    }
};

Stream MakeDefault() {
    Stream s;
    s.Seed(Random::kDefaultSeed);
    return s;
}
Stream g_stream = MakeDefault();
const bool g_registered = (StaticReset::Register([] { Random::Reset(); }), true);
}  // namespace

void Random::InitState(int seed) {
    g_stream.Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the low values that would make some results more likely than others.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = g_stream.Next();
    while (r < threshold) r = g_stream.Next();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the largest, 16777215, gives exactly 1.
    return static_cast<float>(g_stream.Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * value();
    // Rounding could step just past a bound; clamp also needs its limits in ascending order.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

void Random::Reset() {
    (void)g_registered;
    g_stream = MakeDefault();
}

}  // namespace engine
