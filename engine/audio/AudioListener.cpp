/*
 * Keeps the master volume and pause flag in one static state that a static reset returns to
 * defaults. Each setter stores its value and then pushes both to the current device, because
 * SetListener takes them as a pair.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1;
    bool paused = false;
};
ListenerState g_listener;
const bool g_registered = (StaticReset::Register([] { g_listener = ListenerState{}; }), true);
}  // namespace

float AudioListener::volume() {
    return g_listener.volume;
}

void AudioListener::volume(float value) {
    (void)g_registered;
    // Only NaN differs from itself; it becomes 0, while infinity clamps to 1.
    g_listener.volume = value == value ? std::clamp(value, 0.f, 1.f) : 0.f;
    AudioDevice::Current().SetListener(g_listener.volume, g_listener.paused);
}

bool AudioListener::pause() {
    return g_listener.paused;
}

void AudioListener::pause(bool value) {
    g_listener.paused = value;
    AudioDevice::Current().SetListener(g_listener.volume, g_listener.paused);
}

}  // namespace engine
