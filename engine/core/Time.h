#pragma once
#include <cstdint>

namespace engine {

// The clocks of the running engine. Headless steps a fixed 1/60 s; the window uses the real clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void timeScale(float scale);
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();

    // Double-precision clocks used by waits, so long runs do not drift.
    static double timeAsDouble();
    static double realtimeAsDouble();

    // Engine side.
    static void Advance(double realDelta);
    static void Reset();
};

}  // namespace engine
