#pragma once
#include <cstdint>

#include "engine/audio/AudioCommand.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips on its object's voice. `isPlaying` follows Play: it turns false once a non-looping clip's
// length has passed in unscaled time (counted from the frame after Play, at the LateUpdate phase), on Stop,
// Pause, or when the object is deactivated. One-shots mix over the voice and do not count as playing.
// Listener pause holds the clock.
class AudioSource : public Component {
  public:
    ENGINE_TYPE_NAME(AudioSource)

    void VisitFields(FieldVisitor& v) override;
    Component* CloneInto(GameObject& target) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    AudioClip* clip() const { return clip_; }
    void clip(AudioClip* value);  // a different clip stops what plays
    float volume() const { return volume_; }
    void volume(float value);  // clamped to 0..1
    bool loop() const { return loop_; }
    void loop(bool value);
    bool mute() const { return mute_; }
    void mute(bool value);
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }

    void Play();  // from the start, also when already playing
    void PlayOneShot(AudioClip* shot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }
    void time(float seconds);  // clamped to the clip

    // Engine side: advance every live source's clock.
    static void AdvanceAll();

  private:
    void Advance(float dt);
    bool CanPlay(const char* what) const;
    void Send(AudioEventKind kind, const AudioClip* c, float volume);

    AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int startFrame_ = -1;
    double shotsUntil_ = 0;  // real time when the last one-shot ends
    uint32_t voice_ = 0;
    uint32_t voiceGeneration_ = 0;
};

}  // namespace engine
