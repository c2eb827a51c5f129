#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioEvent.h"

namespace engine {

// The sound output that audio sources drive, one voice per source. The headless device (the default) plays
// nothing; a window backend installs one that mixes for real, taking each clip's samples from
// AudioClip::pcm() or its file from AudioClip::filePath(). Whatever device is installed, every command is
// recorded first, so tests and play scripts can check what played.
class AudioDevice {
  public:
    using Voice = uint32_t;

    virtual ~AudioDevice() = default;

    virtual Voice OpenVoice() = 0;
    virtual void CloseVoice(Voice voice) = 0;
    virtual void Submit(const AudioCommand& command) = 0;
    // The listener's master volume and pause, applied over every voice.
    virtual void SetListener(float volume, bool paused) = 0;
    // Silence and forget every voice (between tests, after the objects were deleted without callbacks).
    virtual void Reset() = 0;

    static AudioDevice& Current();
    // Null puts the headless device back. The device is wiring and survives Engine::Reset (its voices do
    // not); a test that installs one puts the headless device back when it ends.
    static void Install(std::unique_ptr<AudioDevice> device);

    // Records the command, then hands it to the current device.
    static void Send(const AudioCommand& command);

    // Changes whenever voices are invalidated (a device installed, a reset); sources reopen theirs.
    static uint32_t Generation();

    static const std::vector<AudioEvent>& Recording();
    static void ClearRecording();
};

}  // namespace engine
