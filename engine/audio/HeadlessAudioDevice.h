#pragma once
#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing; keeps only which clip each voice was last told to play, for debugging dumps.
class HeadlessAudioDevice : public AudioDevice {
  public:
    Voice OpenVoice() override;
    void CloseVoice(Voice voice) override;
    void Submit(const AudioCommand& command) override;
    void SetListener(float volume, bool paused) override;
    void Reset() override;

    // The clip a voice plays, null when it is stopped or unknown.
    const AudioClip* Playing(Voice voice) const;

  private:
    Voice next_ = 0;
    std::map<Voice, const AudioClip*> voices_;
};

}  // namespace engine
