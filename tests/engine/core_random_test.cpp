// Random: seeded streams repeat, Engine::Reset restores the default seed, and every range keeps its bounds.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {

using engine::Random;

// Eight rounds of mixed draws, integer, float and unit value, give a sequence of 24 numbers that
// can be compared as a fingerprint of the generator's state. The seeding tests compare such
// sequences; the others draw thousands of values and check bounds and spread. The engine is reset
// around each test, so every one starts from the default seed.
std::vector<float> Draw() {
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-1.f, 1.f));
        out.push_back(Random::value());
    }
    return out;
}

class RandomStream : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(RandomStream, SameSeedRepeatsTheSameSequence) {
    Random::InitState(42);
    auto first = Draw();
    Random::InitState(42);
    EXPECT_EQ(Draw(), first);
    Random::InitState(43);
    EXPECT_NE(Draw(), first);
}

TEST_F(RandomStream, EngineResetRestoresTheDefaultSeed) {
    // SetUp has just reset the engine, so this first sequence already comes from the default seed.
    auto first = Draw();
    engine::Engine::Reset();
    EXPECT_EQ(Draw(), first);
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Draw(), first);
}

struct IntRangeCase {
    int min, max;
    int lowest, highest;  // the values the draws must stay within
};

class RandomIntRange : public RandomStream, public ::testing::WithParamInterface<IntRangeCase> {};

TEST_P(RandomIntRange, StaysWithinMinInclusiveAndMaxExclusive) {
    const auto& c = GetParam();
    bool sawLowest = false, sawHighest = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.lowest);
        ASSERT_LE(v, c.highest);
        sawLowest |= v == c.lowest;
        sawHighest |= v == c.highest;
    }
    // The subtraction is done in long long because INT_MAX - 1 minus INT_MIN does not fit in an
    // int. Only narrow ranges must show both ends; 2000 draws cannot be expected to hit the ends
    // of the full one.
    if (c.highest - static_cast<long long>(c.lowest) < 100) {
        EXPECT_TRUE(sawLowest);
        EXPECT_TRUE(sawHighest);
    }
}

// An empty range such as 5 to 5 and a reversed one such as 7 to 3 both return min, so their lowest
// and highest are equal.
INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 10, 0, 9}, IntRangeCase{-5, 5, -5, 4},
                                           IntRangeCase{0, 1, 0, 0}, IntRangeCase{5, 5, 5, 5},
                                           IntRangeCase{7, 3, 7, 7},
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

TEST_F(RandomStream, IntegerRangeIsEvenlySpread) {
    std::array<int, 6> counts{};
    for (int i = 0; i < 12000; ++i) ++counts[static_cast<size_t>(Random::Range(0, 6))];
    // 12000 draws over six values average 2000 each. The tolerance of 250 is about six standard
    // deviations, wide enough for chance but not for a clear bias.
    for (int n : counts) EXPECT_NEAR(n, 2000, 250);
}

TEST_F(RandomStream, FloatRangesIncludeBothBoundsInEitherOrder) {
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        float r = Random::Range(2.f, 3.f);
        ASSERT_GE(r, 2.f);
        ASSERT_LE(r, 3.f);
        // Unlike the integer form, swapped float bounds still span the whole interval between
        // them.
        float s = Random::Range(3.f, 2.f);
        ASSERT_GE(s, 2.f);
        ASSERT_LE(s, 3.f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
