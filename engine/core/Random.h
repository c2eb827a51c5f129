#pragma once
#include <cstdint>

namespace engine {

// The engine's one random stream: seedable and the same on every platform, so a seeded run (tests, play
// scripts with --seed) repeats exactly. Engine::Reset puts it back to kDefaultSeed.
class Random {
  public:
    static constexpr int kDefaultSeed = 20240611;

    static void InitState(int seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();

    static void Reset();
};

}  // namespace engine
