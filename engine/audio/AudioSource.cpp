/*
 * Turns playback calls into commands for the audio device and keeps its own clock of where the
 * clip stands, since the device reports nothing back. Public calls update the playing, paused and
 * time state, then go through the private Send, which makes sure the voice is valid. Enabled
 * sources sit in a live set, and a LateUpdate hook advances their clocks once a frame. A source
 * joins the set in OnEnable and must leave it in OnDisable, as the set is walked by that hook.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LiveSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
LiveSet<AudioSource>& Live() {
    static LiveSet<AudioSource> live;
    return live;
}
const bool g_registered =
    (StaticReset::Register([] { Live().Clear(); }),
     Engine::AddHook(Engine::Phase::LateUpdate, 130, "audio.sources", [] { AudioSource::AdvanceAll(); }),
     true);
}  // namespace

void AudioSource::VisitFields(FieldVisitor& v) {
    v("clip", clip_);
    v("volume", volume_);
    v("loop", loop_);
    v("mute", mute_);
    v("playOnAwake", playOnAwake_);
    // A non-finite volume in content falls back to full, unlike the setter, which turns it into
    // silence.
    if (v.isReading()) volume_ = std::isfinite(volume_) ? std::clamp(volume_, 0.f, 1.f) : 1.f;
}

Component* AudioSource::CloneInto(GameObject& target) const {
    // Only settings are copied. The playing state and the voice stay behind, so the copy opens a
    // voice of its own.
    auto copy = std::make_unique<AudioSource>();
    copy->clip_ = clip_;
    copy->volume_ = volume_;
    copy->loop_ = loop_;
    copy->mute_ = mute_;
    copy->playOnAwake_ = playOnAwake_;
    return target.AddComponent(std::move(copy));
}

void AudioSource::OnEnable() {
    (void)g_registered;
    Live().Add(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Live().Remove(this);
    // A deactivated source falls silent, one-shots included.
    if (playing_ || Time::realtimeAsDouble() < shotsUntil_) Stop();
}

void AudioSource::OnDestroy() {
    // After a generation change the stored number no longer refers to a voice of the current
    // device, so there is nothing to close.
    if (voice_ && voiceGeneration_ == AudioDevice::Generation()) AudioDevice::Current().CloseVoice(voice_);
    voice_ = 0;
}

void AudioSource::clip(AudioClip* value) {
    if (value == clip_) return;
    // Stops before the swap so that the Stop command still names the old clip.
    if (playing_) Stop();
    clip_ = value;
}

void AudioSource::volume(float value) {
    value = std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f;
    if (value == volume_) return;
    volume_ = value;
    // Sent while paused as well, because playing_ stays true then. When nothing plays, the next
    // Play carries the new value.
    if (playing_) Send(AudioEventKind::Volume, clip_, volume_);
}

void AudioSource::loop(bool value) {
    if (value == loop_) return;
    loop_ = value;
    if (playing_) Send(AudioEventKind::Loop, clip_, volume_);
}

void AudioSource::mute(bool value) {
    if (value == mute_) return;
    mute_ = value;
    if (playing_) Send(AudioEventKind::Mute, clip_, volume_);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + what + ": cannot play on an inactive source at '" +
                 (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // Remembered so that Advance skips the rest of this frame; otherwise a delta from before the
    // sound began would count towards it.
    startFrame_ = Time::frameCount();
    Send(AudioEventKind::Play, clip_, volume_);
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Log::Warning("AudioSource.PlayOneShot: no clip at '" + (gameObject() ? gameObject()->Path() : "?") +
                     "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Has no upper limit: a source volume of 0.5 with scale 3 is sent as 1.5.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 0.f;
    // Keeps the latest end among overlapping shots: with a 2 s shot at time 10 and a 0.5 s shot at
    // 10.5, it stays at 12.
    shotsUntil_ = std::max(shotsUntil_, Time::realtimeAsDouble() + shot->length());
    Send(AudioEventKind::OneShot, shot, volume_ * scale);
}

void AudioSource::Stop() {
    const bool wasPlaying = playing_;
    playing_ = paused_ = false;
    time_ = 0;
    shotsUntil_ = 0;
    // Stop also cuts one-shots, so it reaches the device even when no clip plays.
    if (wasPlaying || voice_) Send(AudioEventKind::Stop, clip_, volume_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Send(AudioEventKind::Pause, clip_, volume_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Send(AudioEventKind::UnPause, clip_, volume_);
}

void AudioSource::time(float seconds) {
    const float len = clip_ ? clip_->length() : 0.f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.f, len) : 0.f;
}

void AudioSource::Send(AudioEventKind kind, const AudioClip* c, float volume) {
    auto& device = AudioDevice::Current();
    // Voices open on the first command, and again after a reset or a newly installed device has
    // changed the generation.
    if (!voice_ || voiceGeneration_ != AudioDevice::Generation()) {
        voice_ = device.OpenVoice();
        voiceGeneration_ = AudioDevice::Generation();
    }
    AudioCommand cmd;
    cmd.kind = kind;
    cmd.voice = voice_;
    cmd.clip = c;
    cmd.volume = volume;
    cmd.loop = kind == AudioEventKind::OneShot ? false : loop_;
    cmd.mute = mute_;
    cmd.source = gameObject() ? gameObject()->Path() : std::string();
    AudioDevice::Send(cmd);
}

void AudioSource::Advance(float dt) {
    if (!playing_ || paused_ || startFrame_ == Time::frameCount()) return;
    const float len = clip_ ? clip_->length() : 0.f;
    time_ += dt;
    if (time_ < len) return;
    // The length check keeps fmod from dividing by zero; a looping clip of length 0 ends instead.
    // With a 0.5 s clip, a time of 1.3 wraps to 0.3, so a long frame may skip whole rounds.
    if (loop_ && len > 0) {
        time_ = std::fmod(time_, len);
    } else {
        // Ran out: the device ends the sound by itself, so nothing is sent.
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::AdvanceAll() {
    // Skipping the whole pass leaves every clock where it was.
    if (AudioListener::pause()) return;
    const float dt = Time::unscaledDeltaTime();
    Live().ForEach([dt](AudioSource& s) { s.Advance(dt); });
}

}  // namespace engine
