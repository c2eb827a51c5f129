/*
 * Keeps a scaled and a real clock that move together, once per Advance. Totals are held as doubles
 * and narrowed to float in the getters, so rounding does not build up between frames.
 */
#include "engine/core/Time.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Clock {
    double delta = 0, unscaledDelta = 0, scale = 1, time = 0, real = 0;
    int frame = 0;
};
Clock g_clock;
const bool g_registered = (StaticReset::Register([] { Time::Reset(); }), true);
}  // namespace

float Time::deltaTime() { return static_cast<float>(g_clock.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(g_clock.unscaledDelta); }
float Time::timeScale() { return static_cast<float>(g_clock.scale); }
// Negative scales become 0, so scaled time can pause but not run backwards.
void Time::timeScale(float scale) { g_clock.scale = scale < 0 ? 0 : scale; }
float Time::time() { return static_cast<float>(g_clock.time); }
float Time::unscaledTime() { return static_cast<float>(g_clock.real); }
float Time::realtimeSinceStartup() { return static_cast<float>(g_clock.real); }
int Time::frameCount() { return g_clock.frame; }
double Time::timeAsDouble() { return g_clock.time; }
double Time::realtimeAsDouble() { return g_clock.real; }

void Time::Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    g_clock.unscaledDelta = realDelta;
    // At scale 0.5 a real step of 0.02 gives a delta of 0.01; at scale 0 only the real clock and
    // the frame count advance.
    g_clock.delta = realDelta * g_clock.scale;
    g_clock.real += realDelta;
    g_clock.time += g_clock.delta;
    ++g_clock.frame;
}

void Time::Reset() {
    (void)g_registered;
    g_clock = Clock{};
}

}  // namespace engine
