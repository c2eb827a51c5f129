#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;

// Sound through SDL_mixer. A voice's clip plays on a mixer channel taken from a shared pool (grown when
// all are busy); its one-shots take other channels and end by themselves. A looping sound file plays as
// music on the mixer's own music stream (one at a time; a second one falls back to a channel). WAV and
// OGG files are decoded by the mixer, synthesised clips are rendered once to PCM and handed over as they
// are. Loaded sounds are kept until Reset.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kFirstChannels = 16;
    static constexpr int kMostChannels = 128;

    // Opens the default output; null with the reason when there is no sound device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    Voice OpenVoice() override;
    void CloseVoice(Voice voice) override;
    void Submit(const AudioCommand& command) override;
    void SetListener(float volume, bool paused) override;
    void Reset() override;

    // Once a frame, with the real time that passed: ends a loop that was switched off at the end of its
    // round and restarts a sound whose loop was switched on while it played once.
    void Update(double realDelta);

    // What the voice's own clip does now (for tests and dumps).
    bool IsSounding(Voice voice) const;
    bool IsOnMusic(Voice voice) const;
    // Mixer volume 0..128 of the voice's clip; -1 when it plays nothing.
    int MixerVolume(Voice voice) const;
    bool IsHeld(Voice voice) const;  // its clip is paused (by the source or the listener)
    // Mixer channels sounding now, the music stream not counted; 0 with no mixer open.
    static int SoundingChannels();
    int channelCount() const { return static_cast<int>(channels_.size()); }

  private:
    struct Sound {
        std::string signature;  // what the clip was when loaded: a file path or its notes
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        std::vector<Sint16> samples;  // the device-format copy a synthesised chunk plays from
        bool chunkFailed = false, musicFailed = false;
    };
    struct VoiceState {
        int channel = -1;
        bool onMusic = false;
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false, mute = false, paused = false;
        double position = 0, length = 0;
        double stopAt = -1;    // a loop switched off ends here
        bool restart = false;  // loop switched on while playing once
    };
    struct ChannelUse {
        Voice voice = 0;
        bool shot = false;
        float volume = 1;
        uint64_t started = 0;
    };

    SdlAudioDevice() = default;
    Sound& SoundOf(const AudioClip* clip);
    Mix_Chunk* Chunk(const AudioClip* clip);
    Mix_Music* Music(const AudioClip* clip);
    int FreeChannel();
    void StartChannel(int channel, Mix_Chunk* chunk, int loops, Voice voice, bool shot, float volume);
    void PlayMain(Voice voice, VoiceState& v);
    void StopMain(Voice voice, VoiceState& v);
    void StopAll(Voice voice, VoiceState& v);
    void ApplyVolumes(Voice voice, const VoiceState& v);
    void SetPaused(Voice voice, const VoiceState& v, bool paused);
    bool MainSounding(Voice voice, const VoiceState& v) const;
    int Level(float volume, bool mute) const;

    Voice next_ = 0;
    std::map<Voice, VoiceState> voices_;
    std::vector<ChannelUse> channels_;
    Voice musicOwner_ = 0;
    std::unordered_map<const AudioClip*, Sound> sounds_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    uint64_t starts_ = 0;
    int outChannels_ = 2;
};

}  // namespace engine
