/*
 * Holds the one installed device, the recording of commands and the generation counter that tells
 * sources whether their voice numbers still hold. Commands arrive through Send, which logs them
 * and passes them on. Installing a device and the static reset both drop all voices and raise the
 * generation, so a source must compare generations before it uses a stored voice.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct DeviceState {
    std::unique_ptr<AudioDevice> device = std::make_unique<HeadlessAudioDevice>();
    std::vector<AudioEvent> recording;
    // Starts at 1 so that a source's initial 0 does not match and its first command opens a voice.
    uint32_t generation = 1;
};
DeviceState& S() {
    // Built on first use, so static initialisers in other files can reach it whatever order they
    // run in.
    static DeviceState s;
    return s;
}
const bool g_registered = (StaticReset::Register([] {
                               S().device->Reset();
                               S().recording.clear();
                               ++S().generation;
                           }),
                           true);
constexpr size_t kMaxRecording = 100000;
}  // namespace

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::OneShot:
            return "oneshot";
        case AudioEventKind::Stop:
            return "stop";
        case AudioEventKind::Pause:
            return "pause";
        case AudioEventKind::UnPause:
            return "unpause";
        case AudioEventKind::Volume:
            return "volume";
        case AudioEventKind::Mute:
            return "mute";
        case AudioEventKind::Loop:
            return "loop";
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return "?";
}

AudioDevice& AudioDevice::Current() {
    (void)g_registered;
    return *S().device;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // The outgoing device drops its voices before it is destroyed by the assignment below.
    S().device->Reset();
    S().device = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
    ++S().generation;
}

uint32_t AudioDevice::Generation() {
    return S().generation;
}

void AudioDevice::Send(const AudioCommand& command) {
    auto& rec = S().recording;
    // A long run keeps its recent history rather than growing without bound.
    if (rec.size() >= kMaxRecording) rec.erase(rec.begin(), rec.begin() + kMaxRecording / 2);
    std::string clip =
        command.clip ? (command.clip->id().empty() ? command.clip->name() : command.clip->id()) : "";
    rec.push_back(AudioEvent{Time::frameCount(), command.source, std::move(clip), command.kind,
                             command.volume, command.loop, command.mute});
    Current().Submit(command);
}

const std::vector<AudioEvent>& AudioDevice::Recording() {
    return S().recording;
}

void AudioDevice::ClearRecording() {
    S().recording.clear();
}

}  // namespace engine
