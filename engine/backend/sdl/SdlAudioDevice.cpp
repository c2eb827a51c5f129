/*
 * Turns voice commands into SDL_mixer playback. Submit finds the voice's state and starts, stops
 * or adjusts its main clip and one-shots; clips become chunks or music through a cache keyed by
 * clip address. Three records must agree: the channel a voice remembers, the ChannelUse entry
 * naming the voice that holds a channel, and musicOwner_ for the single music stream. A channel
 * can end and pass to another voice unnoticed, so MainSounding checks ownership before relying on
 * a remembered channel. Update has to run regularly, since loop changes on a playing clip take
 * effect there.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::string Label(const AudioClip* clip) {
    return "'" + (clip->id().empty() ? clip->name() : clip->id()) + "'";
}

// SoundOf compares this to decide whether a cached sound still fits. A Tone field that affects the
// sound has to be included here, or an altered clip keeps its old chunk.
std::string Signature(const AudioClip* clip) {
    if (!clip->isSynthesised()) return "file:" + clip->filePath();
    std::string s = "tones:";
    for (const Tone& t : clip->tones()) {
        s += std::to_string(static_cast<int>(t.wave)) + "," + std::to_string(t.frequency) + "," +
             std::to_string(t.frequencyEnd) + "," + std::to_string(t.duration) + "," +
             std::to_string(t.volume) + "," + std::to_string(t.attack) + "," + std::to_string(t.release) +
             ";";
    }
    return s;
}
}  // namespace

// A mixer that does not open is undone by hand, because the destructor takes over only once the
// object exists.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("audio: no OGG support (") + Mix_GetError() + "); OGG clips are silent");
    // No changes allowed: the mixer converts, so synthesised samples can be handed over in this format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    device->outChannels_ = channels > 0 ? channels : 2;
    // channels_ is indexed by mixer channel number, so its size follows what the mixer really
    // allocated.
    device->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Ids start at 1, leaving 0 to mean no voice in ChannelUse and musicOwner_. Reset does not rewind
// the counter, so an id from before it cannot name a later voice.
AudioDevice::Voice SdlAudioDevice::OpenVoice() {
    voices_[++next_] = VoiceState{};
    return next_;
}

void SdlAudioDevice::CloseVoice(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    StopAll(voice, it->second);
    voices_.erase(it);
}

// Playback is halted before the sounds are freed, since the mixer reads from their memory. The
// mixer stays open with its channel count; the voices are forgotten, so Submit drops commands for
// their ids.
void SdlAudioDevice::Reset() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, sound] : sounds_) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds_.clear();
    voices_.clear();
    std::fill(channels_.begin(), channels_.end(), ChannelUse{});
    musicOwner_ = 0;
    listenerVolume_ = 1;
    listenerPaused_ = false;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

SdlAudioDevice::Sound& SdlAudioDevice::SoundOf(const AudioClip* clip) {
    // A clip deleted and another made at the same address must not play the old sound.
    std::string signature = Signature(clip);
    Sound& s = sounds_[clip];
    // A new entry has an empty signature and also lands here. Replacing the whole Sound clears the
    // failure flags too, so a changed clip gets a new attempt at loading.
    if (s.signature != signature) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        if (s.music) Mix_FreeMusic(s.music);
        s = Sound{};
        s.signature = std::move(signature);
    }
    return s;
}

// Loads on first use and remembers a failure, so a missing file is tried and logged once, not at
// each play.
Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip* clip) {
    Sound& s = SoundOf(clip);
    if (s.chunk || s.chunkFailed) return s.chunk;
    if (clip->isSynthesised()) {
        const std::vector<int16_t>& pcm = clip->pcm();
        // Each sample is repeated for every output channel: in stereo 5, 7 becomes 5, 5, 7, 7.
        s.samples.reserve(pcm.size() * static_cast<size_t>(outChannels_));
        for (int16_t v : pcm)
            for (int c = 0; c < outChannels_; ++c) s.samples.push_back(v);
        // Mix_QuickLoad_RAW does not copy: the chunk points into s.samples, which must stay
        // unchanged while the chunk lives.
        if (!s.samples.empty())
            s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                                        static_cast<Uint32>(s.samples.size() * sizeof(Sint16)));
    } else {
        const std::string path = clip->filePath();
        if (!path.empty()) s.chunk = Mix_LoadWAV(path.c_str());
    }
    if (!s.chunk) {
        s.chunkFailed = true;
        Log::Error(
            "audio: cannot load the clip " + Label(clip) + ": " +
            (clip->filePath().empty() && !clip->isSynthesised() ? std::string("no file") : Mix_GetError()) +
            "; it plays silently");
    }
    return s.chunk;
}

Mix_Music* SdlAudioDevice::Music(const AudioClip* clip) {
    Sound& s = SoundOf(clip);
    if (s.music || s.musicFailed) return s.music;
    const std::string path = clip->filePath();
    if (!path.empty()) s.music = Mix_LoadMUS(path.c_str());
    // Not logged: the clip is tried as a channel sound next, which reports a real failure.
    if (!s.music) s.musicFailed = true;
    return s.music;
}

// The clamp follows the product, so a volume of 1.5 with the listener at 0.5 gives 0.75, or 96 of
// 128, and not 64.
int SdlAudioDevice::Level(float volume, bool mute) const {
    if (mute) return 0;
    const float v = std::clamp(volume * listenerVolume_, 0.f, 1.f);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Tries an idle channel, then a newly added one, then cuts a one-shot short. Main clips are not
// evicted, so when they hold every channel the result is -1, which callers must check.
int SdlAudioDevice::FreeChannel() {
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (!Mix_Playing(static_cast<int>(ch))) {
            channels_[ch] = ChannelUse{};
            return static_cast<int>(ch);
        }
    }
    const int have = static_cast<int>(channels_.size());
    if (have < kMostChannels) {
        // The pool doubles from 16 up to 128, and the old size is the index of the first new
        // channel.
        const int now = Mix_AllocateChannels(std::min(have * 2, kMostChannels));
        channels_.resize(static_cast<size_t>(now));
        if (now > have) return have;
    }
    // Every channel is busy: the oldest one-shot gives way.
    int oldest = -1;
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].shot &&
            (oldest < 0 || channels_[ch].started < channels_[static_cast<size_t>(oldest)].started))
            oldest = static_cast<int>(ch);
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
        channels_[static_cast<size_t>(oldest)] = ChannelUse{};
    }
    return oldest;
}

void SdlAudioDevice::StartChannel(int channel, Mix_Chunk* chunk, int loops, Voice voice, bool shot,
                                  float volume) {
    // Callers pass a voice already in voices_, so this inserts nothing; Update gets here while
    // iterating the map.
    auto& v = voices_[voice];
    // Volume first, so the start does not click at the old level.
    Mix_Volume(channel, Level(volume, v.mute));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return;
    channels_[static_cast<size_t>(channel)] = ChannelUse{voice, shot, volume, ++starts_};
    if (listenerPaused_ || v.paused) Mix_Pause(channel);
}

bool SdlAudioDevice::MainSounding(Voice voice, const VoiceState& v) const {
    if (v.onMusic) return musicOwner_ == voice && Mix_PlayingMusic();
    if (v.channel < 0) return false;
    const ChannelUse& use = channels_[static_cast<size_t>(v.channel)];
    // The shot test matters because the voice's own one-shot may have taken the channel its
    // finished clip used.
    return use.voice == voice && !use.shot && Mix_Playing(v.channel);
}

// Starts the clip from the beginning. A looping file goes to the music stream if that is unowned
// or already this voice's; if the stream cannot play it, control falls through to a channel.
// Nothing plays when the clip is null, fails to load or finds no channel.
void SdlAudioDevice::PlayMain(Voice voice, VoiceState& v) {
    StopMain(voice, v);
    const AudioClip* clip = v.clip;
    if (!clip) return;
    v.position = 0;
    v.length = clip->length();
    if (!clip->isSynthesised() && v.loop && (musicOwner_ == 0 || musicOwner_ == voice)) {
        if (Mix_Music* music = Music(clip)) {
            Mix_VolumeMusic(Level(v.volume, v.mute));
            if (Mix_PlayMusic(music, -1) == 0) {
                musicOwner_ = voice;
                v.onMusic = true;
                if (listenerPaused_ || v.paused) Mix_PauseMusic();
                return;
            }
        }
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // In stereo this is 44100 * 2 * 2 = 176400, so a chunk of 352800 bytes lasts 2 s.
    const int bytesPerSecond = kRate * outChannels_ * static_cast<int>(sizeof(Sint16));
    v.length = static_cast<double>(chunk->alen) / bytesPerSecond;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("audio: every channel is busy; " + Label(clip) + " is not played");
        return;
    }
    StartChannel(channel, chunk, v.loop ? -1 : 0, voice, false, v.volume);
    v.channel = channel;
}

// Ends the main clip and leaves the one-shots running. Pending loop changes are dropped as well,
// so they cannot act on the next clip.
void SdlAudioDevice::StopMain(Voice voice, VoiceState& v) {
    if (v.onMusic && musicOwner_ == voice) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    } else if (MainSounding(voice, v)) {
        Mix_HaltChannel(v.channel);
    }
    // A clip that ran out leaves its entry behind. It is cleared only if it is still this voice's
    // main clip, as the channel may have been reused.
    if (v.channel >= 0 && channels_[static_cast<size_t>(v.channel)].voice == voice &&
        !channels_[static_cast<size_t>(v.channel)].shot)
        channels_[static_cast<size_t>(v.channel)] = ChannelUse{};
    v.channel = -1;
    v.onMusic = false;
    v.stopAt = -1;
    v.restart = false;
}

// StopMain also covers the music stream, which has no entry in channels_; the loop then ends the
// one-shots.
void SdlAudioDevice::StopAll(Voice voice, VoiceState& v) {
    StopMain(voice, v);
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channels_[ch].voice != voice) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        channels_[ch] = ChannelUse{};
    }
}

void SdlAudioDevice::ApplyVolumes(Voice voice, const VoiceState& v) {
    if (v.onMusic && musicOwner_ == voice) Mix_VolumeMusic(Level(v.volume, v.mute));
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        const ChannelUse& use = channels_[ch];
        if (use.voice != voice) continue;
        Mix_Volume(static_cast<int>(ch), Level(use.shot ? use.volume : v.volume, v.mute));
    }
}

// Touches only the mixer; callers keep v.paused and listenerPaused_ themselves.
void SdlAudioDevice::SetPaused(Voice voice, const VoiceState& v, bool paused) {
    if (v.onMusic && musicOwner_ == voice) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channels_[ch].voice != voice) continue;
        paused ? Mix_Pause(static_cast<int>(ch)) : Mix_Resume(static_cast<int>(ch));
    }
}

void SdlAudioDevice::Submit(const AudioCommand& c) {
    auto it = voices_.find(c.voice);
    if (it == voices_.end()) return;
    const Voice voice = it->first;
    VoiceState& v = it->second;
    switch (c.kind) {
        case AudioEventKind::Play:
            v.clip = c.clip;
            v.volume = c.volume;
            v.loop = c.loop;
            v.mute = c.mute;
            v.paused = false;
            PlayMain(voice, v);
            break;
        case AudioEventKind::OneShot: {
            if (!c.clip) break;
            v.mute = c.mute;
            Mix_Chunk* chunk = Chunk(c.clip);
            if (!chunk) break;
            const int channel = FreeChannel();
            if (channel >= 0) StartChannel(channel, chunk, 0, voice, true, std::min(c.volume, 1.f));
            break;
        }
        case AudioEventKind::Stop:
            StopAll(voice, v);
            v.paused = false;
            break;
        case AudioEventKind::Pause:
            v.paused = true;
            SetPaused(voice, v, true);
            break;
        case AudioEventKind::UnPause:
            v.paused = false;
            // Under a paused listener only the flag changes; SetListener resumes the voice later.
            if (!listenerPaused_) SetPaused(voice, v, false);
            break;
        case AudioEventKind::Volume:
        case AudioEventKind::Mute:
            v.volume = c.volume;
            v.mute = c.mute;
            ApplyVolumes(voice, v);
            break;
        case AudioEventKind::Loop:
            if (c.loop == v.loop) break;
            v.loop = c.loop;
            if (!MainSounding(voice, v)) break;
            if (!v.loop) {
                // The mixer cannot change a playing loop count: stop at the end of the round under way.
                v.restart = false;
                // position runs on across rounds: a 2 s clip at 5 s gives (floor(2.5) + 1) * 2 =
                // 6, the end of the third round. Without a length the result is 0, so Update stops
                // the clip at its next check.
                v.stopAt = v.length > 0 ? (std::floor(v.position / v.length) + 1) * v.length : 0;
            } else {
                v.stopAt = -1;
                v.restart = true;
            }
            break;
    }
}

// A volume that is not finite counts as silence. Voices paused on their own stay paused when the
// listener resumes.
void SdlAudioDevice::SetListener(float volume, bool paused) {
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    for (auto& [voice, v] : voices_) ApplyVolumes(voice, v);
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    for (auto& [voice, v] : voices_)
        if (!v.paused) SetPaused(voice, v, paused);
}

void SdlAudioDevice::Update(double realDelta) {
    if (listenerPaused_) return;
    for (auto& [voice, v] : voices_) {
        if (v.paused || !v.clip) continue;
        const bool sounding = MainSounding(voice, v);
        if (sounding) v.position += realDelta;
        if (v.stopAt >= 0 && sounding && v.position >= v.stopAt) {
            // A channel or onMusic still set here means the clip ran out by itself; StopMain would
            // have cleared both, and restart with them.
            StopMain(voice, v);
        } else if (v.restart && !sounding && (v.channel >= 0 || v.onMusic)) {
            PlayMain(voice, v);
        }
    }
}

bool SdlAudioDevice::IsSounding(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && MainSounding(voice, it->second);
}

bool SdlAudioDevice::IsOnMusic(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.onMusic && musicOwner_ == voice;
}

bool SdlAudioDevice::IsHeld(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !MainSounding(voice, it->second)) return false;
    return it->second.onMusic ? Mix_PausedMusic() != 0 : Mix_Paused(it->second.channel) != 0;
}

int SdlAudioDevice::SoundingChannels() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return 0;  // no mixer open: nothing sounds
    return Mix_Playing(-1);
}

// Passing -1 as the volume makes the mixer report the level without changing it.
int SdlAudioDevice::MixerVolume(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !MainSounding(voice, it->second)) return -1;
    if (it->second.onMusic) return Mix_VolumeMusic(-1);
    return Mix_Volume(it->second.channel, -1);
}

}  // namespace engine
