/*
 * Tracks the last clip per voice in a map and makes no sound.
 */
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {

AudioDevice::Voice HeadlessAudioDevice::OpenVoice() {
    // Numbers start at 1, leaving 0 to mean "no voice" in AudioSource.
    voices_[++next_] = nullptr;
    return next_;
}

void HeadlessAudioDevice::CloseVoice(Voice voice) {
    voices_.erase(voice);
}

void HeadlessAudioDevice::Submit(const AudioCommand& command) {
    auto it = voices_.find(command.voice);
    // A command for a closed or forgotten voice is dropped.
    if (it == voices_.end()) return;
    if (command.kind == AudioEventKind::Play)
        it->second = command.clip;
    else if (command.kind == AudioEventKind::Stop)
        it->second = nullptr;
}

void HeadlessAudioDevice::SetListener(float /*volume*/, bool /*paused*/) {}

void HeadlessAudioDevice::Reset() {
    // The counter is kept, so a number from before the reset does not match a voice opened
    // afterwards.
    voices_.clear();
}

const AudioClip* HeadlessAudioDevice::Playing(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : it->second;
}

}  // namespace engine
