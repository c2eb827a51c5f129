// Engine clocks: the scaled and unscaled deltas and totals, the frame count and the fixed step under time
// scales.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using engine::Time;

constexpr float kStep = 1.f / 60.f;

struct ClockCase {
    const char* name;
    // One entry per step, so the length of the list is also the expected frame count.
    std::vector<float> scales;  // the time scale set before each step
    float deltaTime, unscaledDeltaTime, time, realtime, timeScale;
};

class Clocks : public CoreTest, public ::testing::WithParamInterface<ClockCase> {};

// The deltas describe the last step only, while the totals add up all steps. The fixed step must
// stay at 0.02 under every scale.
TEST_P(Clocks, AdvanceScaledAndRealTimeApartEachStep) {
    for (float scale : GetParam().scales) {
        Time::timeScale(scale);
        Step();
    }
    const ClockCase& c = GetParam();
    EXPECT_NEAR(Time::deltaTime(), c.deltaTime, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), c.unscaledDeltaTime, 1e-6f);
    EXPECT_NEAR(Time::time(), c.time, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), c.realtime, 1e-6f);
    EXPECT_EQ(Time::timeScale(), c.timeScale);
    EXPECT_EQ(Time::frameCount(), static_cast<int>(c.scales.size()));
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// Two steps at half scale add up to one kStep of scaled time against two of real time. With scales
// 1, 0, 0 the scaled clock keeps the first step and real time counts three. A scale of -2 is
// stored as 0, so time never runs backwards.
const ClockCase kClocks[] = {
    {"FullScaleMovesBothClocksAlike", {1, 1, 1}, kStep, kStep, 3 * kStep, 3 * kStep, 1},
    {"HalfScaleSlowsOnlyTheScaledClock", {0.5f, 0.5f}, kStep / 2, kStep, kStep, 2 * kStep, 0.5f},
    {"ZeroScaleStopsOnlyTheScaledClock", {1, 0, 0}, 0, kStep, kStep, 3 * kStep, 0},
    {"NegativeScaleReadsAsZero", {1, -2}, 0, kStep, kStep, 2 * kStep, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Clocks, ::testing::ValuesIn(kClocks),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

}  // namespace
