// Sound through SDL_mixer on the dummy driver: what each source command does to the mixer, music on its
// own stream, pauses that stack, bad files, and running silently without a device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "SdlTestDrivers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A 16-bit mono WAV file of a quiet square wave.
void WriteWav(const fs::path& path, double seconds) {
    // One second gives 44100 samples, so 88200 bytes of data and 88236 in the RIFF size field,
    // which leaves out the first 8 bytes of the file.
    const uint32_t samples = static_cast<uint32_t>(seconds * 44100);
    std::vector<int16_t> pcm(samples);
    // The sign flips every 50 samples, so a full wave is 100 samples long: 441 Hz at this rate.
    // The level of 2000 is a small part of the 16-bit range.
    for (uint32_t i = 0; i < samples; ++i) pcm[i] = (i / 50) % 2 ? 2000 : -2000;
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + samples * 2);
    o.write("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame, bits per sample. The order and the widths are fixed by the WAV format, and
    // the numbers are written in the machine's own byte order, which must be little-endian to
    // match it.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 44100);
    u32(o, 44100 * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, samples * 2);
    o.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
}

// Drives a real SdlAudioDevice with hand-made commands, with no AudioSource or scene between. Each
// test gets its own device and content folder.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The driver variables must be set before the device opens, because SDL picks its driver
        // at that moment.
        UseDisplaylessDrivers();
        Engine::Reset();
        Log::Clear();
        // The content path is shared by the whole process, so it is kept here and put back in
        // TearDown.
        oldContent_ = Application::contentPath();
        // The process id and the test's name keep runs side by side from sharing, or deleting,
        // each other's folder.
        content_ = fs::temp_directory_path() /
                   ("escape-sdl-audio-" + std::to_string(::getpid()) + "-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(content_ / "audio");
        WriteWav(content_ / "audio" / "theme.wav", 1.0);
        WriteWav(content_ / "audio" / "rain.wav", 1.0);
        Application::contentPath(content_.string());
        std::string error;
        device_ = SdlAudioDevice::Open(error);
        ASSERT_NE(device_, nullptr) << error;
    }
    void TearDown() override {
        // The device goes first, while the clips it was handed and the files it may have open
        // still exist. Left to the destructors, `clips_` would go before `device_`, since members
        // are destroyed in reverse order.
        device_.reset();
        Application::contentPath(oldContent_);
        fs::remove_all(content_);
        Engine::Reset();
    }

    // Makes a clip from one tone and no file. The fixture owns it; the returned pointer stays good
    // as `clips_` grows, since the vector moves only the owning pointers.
    AudioClip* Tones(const char* id, float seconds) {
        auto c = std::make_unique<AudioClip>();
        c->id(id);
        Tone t;
        t.duration = seconds;
        c->SetTones({t});
        clips_.push_back(std::move(c));
        return clips_.back().get();
    }
    // `file` is a name inside the content folder's "audio" directory, where SetUp writes the WAV
    // files.
    AudioClip* File(const char* id, const char* file) {
        auto c = std::make_unique<AudioClip>();
        c->id(id);
        c->SetFile(file, 1);
        clips_.push_back(std::move(c));
        return clips_.back().get();
    }
    // Every command carries volume, loop and mute, whatever its kind. An argument left out is sent
    // as full volume, not looping, not muted, rather than as the voice's present state.
    void Send(AudioEventKind kind, AudioDevice::Voice voice, const AudioClip* clip = nullptr,
              float volume = 1, bool loop = false, bool mute = false) {
        AudioCommand c;
        c.kind = kind;
        c.voice = voice;
        c.clip = clip;
        c.volume = volume;
        c.loop = loop;
        c.mute = mute;
        device_->Submit(c);
    }

    std::string oldContent_;
    fs::path content_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace

TEST_F(SdlAudioTest, VoiceFollowsVolumeMuteAndTheListenerUntilStopped) {
    const auto v = device_->OpenVoice();
    Send(AudioEventKind::Play, v, Tones("beep", 5), 1);
    EXPECT_TRUE(device_->IsSounding(v));
    EXPECT_FALSE(device_->IsOnMusic(v)) << "a synthesised clip is a channel sound";

    // The expected level is 128 (SDL_mixer's full volume) times the source's volume times the
    // listener's, or 0 when muted: 0.5 x 0.5 x 128 = 32. The fourth row shows that unmuting brings
    // back 64.
    const struct {
        AudioEventKind kind;
        float volume;
        bool mute;
        float listener;
        int mixer;
    } steps[] = {
        {AudioEventKind::Volume, 1, false, 1, 128},      {AudioEventKind::Volume, 0.5f, false, 1, 64},
        {AudioEventKind::Mute, 0.5f, true, 1, 0},        {AudioEventKind::Mute, 0.5f, false, 1, 64},
        {AudioEventKind::Volume, 0.5f, false, 0.5f, 32}, {AudioEventKind::Volume, 1, false, 0, 0},
    };
    for (const auto& s : steps) {
        device_->SetListener(s.listener, false);
        Send(s.kind, v, nullptr, s.volume, false, s.mute);
        EXPECT_EQ(device_->MixerVolume(v), s.mixer) << ToString(s.kind) << " " << s.volume;
    }
    Send(AudioEventKind::Stop, v);
    EXPECT_FALSE(device_->IsSounding(v));
    // -1 marks a voice with nothing playing, which differs from 0, a sound that runs but cannot be
    // heard.
    EXPECT_EQ(device_->MixerVolume(v), -1);
}

TEST_F(SdlAudioTest, OneShotsMixOverTheClipAndStopCutsThemToo) {
    // The clips last five seconds so that the counts below change through commands, not because a
    // sound ran out.
    const auto v = device_->OpenVoice(), other = device_->OpenVoice();
    Send(AudioEventKind::Play, v, Tones("hum", 5));
    AudioClip* click = Tones("click", 5);
    for (int i = 0; i < 3; ++i) Send(AudioEventKind::OneShot, v, click, 0.5f);
    Send(AudioEventKind::OneShot, other, click);
    // One hum and three clicks on `v`, plus one click on `other`, make five.
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 5);
    EXPECT_TRUE(device_->IsSounding(v)) << "one-shots do not replace the clip";

    // More sounds than the first channels: the pool grows instead of cutting anything.
    for (int i = 0; i < SdlAudioDevice::kFirstChannels; ++i) Send(AudioEventKind::OneShot, other, click);
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 5 + SdlAudioDevice::kFirstChannels);
    EXPECT_GT(device_->channelCount(), SdlAudioDevice::kFirstChannels);

    Send(AudioEventKind::Stop, v);
    EXPECT_FALSE(device_->IsSounding(v));
    // Stopping `v` takes away its hum and three clicks. What stays is the first click on `other`
    // and the kFirstChannels clicks added to it.
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 1 + SdlAudioDevice::kFirstChannels)
        << "only v's sounds stop";
    device_->CloseVoice(other);
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 0) << "a closed voice falls silent";
}

TEST_F(SdlAudioTest, LoopingFileIsMusicOnItsOwnStreamAndASecondOneTakesAChannel) {
    const auto music = device_->OpenVoice(), second = device_->OpenVoice();
    Send(AudioEventKind::Play, music, File("theme", "theme.wav"), 0.5f, true);
    Send(AudioEventKind::Play, second, File("rain", "rain.wav"), 1, true);
    EXPECT_TRUE(device_->IsOnMusic(music));
    EXPECT_EQ(device_->MixerVolume(music), 64);
    EXPECT_FALSE(device_->IsOnMusic(second));
    EXPECT_TRUE(device_->IsSounding(second));
    // The count covers channels and not the music stream, so of the two sounds only the rain is in
    // it.
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 1);

    // Playing without a loop moves this voice off the music stream. The rain keeps its channel
    // meanwhile, and it takes the stream when it is played again below.
    Send(AudioEventKind::Play, music, File("once", "theme.wav"), 1, false);
    EXPECT_FALSE(device_->IsOnMusic(music)) << "a file played once is a channel sound";
    EXPECT_TRUE(device_->IsSounding(music));
    Send(AudioEventKind::Stop, music);
    Send(AudioEventKind::Play, second, File("rain", "rain.wav"), 1, true);
    EXPECT_TRUE(device_->IsOnMusic(second)) << "the music stream is free again";
}

TEST_F(SdlAudioTest, LoopSwitchedOffEndsAtTheEndOfTheRoundUnderWay) {
    const auto v = device_->OpenVoice();
    Send(AudioEventKind::Play, v, Tones("drone", 1), 1, true);
    // Rounds last one second, so 1.4 is 0.4 into the second, which ends at 2.0. The next update
    // reaches 1.9, where the sound must still run, and the last one 2.1, where it must be over.
    device_->Update(1.4);  // into the second round
    Send(AudioEventKind::Loop, v, nullptr, 1, false);
    device_->Update(0.5);
    EXPECT_TRUE(device_->IsSounding(v)) << "the round under way plays out";
    device_->Update(0.2);
    EXPECT_FALSE(device_->IsSounding(v));
}

// Two separate holds are at work, the source's and the listener's, and a sound runs only when
// neither is set. The test lets them go in both orders, so neither release can clear the other's
// hold.
TEST_F(SdlAudioTest, SourcePauseAndListenerPauseHoldTheSoundUntilBothLetGo) {
    const auto v = device_->OpenVoice();
    Send(AudioEventKind::Play, v, Tones("tune", 5));
    Send(AudioEventKind::Pause, v);
    EXPECT_TRUE(device_->IsHeld(v));
    device_->SetListener(1, true);
    Send(AudioEventKind::UnPause, v);
    EXPECT_TRUE(device_->IsHeld(v)) << "the listener still holds it";
    device_->SetListener(1, false);
    EXPECT_FALSE(device_->IsHeld(v));

    Send(AudioEventKind::Pause, v);
    device_->SetListener(1, true);
    device_->SetListener(1, false);
    EXPECT_TRUE(device_->IsHeld(v)) << "the source's own pause outlives the listener's";

    // Here the listener is paused before the voice even exists, so the hold has to be applied when
    // the sound starts, not just when the pause begins.
    device_->SetListener(1, true);
    const auto late = device_->OpenVoice();
    Send(AudioEventKind::Play, late, Tones("late", 5));
    EXPECT_TRUE(device_->IsHeld(late)) << "a sound started during a listener pause waits for it";
}

TEST_F(SdlAudioTest, UnreadableFilePlaysSilentlyWithOneLogLine) {
    std::ofstream(content_ / "audio" / "broken.wav") << "not a wav";
    AudioClip* broken = File("broken", "broken.wav");
    const auto v = device_->OpenVoice();
    Log::Clear();
    Send(AudioEventKind::Play, v, broken);
    // The same clip is asked for twice, once as the voice's clip and once as a one-shot; the
    // second failure must not add a line.
    Send(AudioEventKind::OneShot, v, broken);
    EXPECT_FALSE(device_->IsSounding(v));
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 0);
    int lines = 0;
    for (const auto& l : Log::Lines())
        lines += l.find("audio: cannot load the clip 'broken'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlAudioTest, ResetSilencesEverythingAndForgetsTheVoices) {
    const auto v = device_->OpenVoice();
    // A looping file and a tone put one sound on the music stream and one on a channel, so Reset
    // has both kinds to silence. The channel count cannot show the music, which is why IsSounding
    // is checked as well.
    Send(AudioEventKind::Play, v, File("theme", "theme.wav"), 1, true);
    Send(AudioEventKind::OneShot, v, Tones("x", 5));
    device_->SetListener(0.2f, true);
    device_->Reset();
    EXPECT_EQ(SdlAudioDevice::SoundingChannels(), 0);
    EXPECT_FALSE(device_->IsSounding(v));
    // The listener was left at 0.2 and paused, so a new voice at 128 and not held shows that both
    // settings were reset.
    const auto fresh = device_->OpenVoice();
    Send(AudioEventKind::Play, fresh, Tones("y", 5));
    EXPECT_EQ(device_->MixerVolume(fresh), 128) << "the listener is back to full volume";
    EXPECT_FALSE(device_->IsHeld(fresh)) << "and not paused";
}

// The window installs the mixer for every source; with no sound device the game carries on silently.
TEST(SdlBackendSound, SourcesPlayThroughTheMixerAndNoDeviceMeansSilenceWithOneLine) {
    UseDisplaylessDrivers();
    // getenv returns null for a variable that is not set, and a string cannot be built from null.
    // The call above makes sure there is a value.
    const std::string oldDriver = getenv("SDL_AUDIODRIVER");
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        // The last argument is 1 so that the value is replaced; UseDisplaylessDrivers passes 0 and
        // would leave the earlier one in place.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Engine::Reset();
        Log::Clear();
        SceneManager::EmptyScene("Test");
        SdlBackend::Options o;
        o.hidden = true;
        o.width = 64;
        o.height = 64;
        std::string error;
        auto backend = SdlBackend::Open(o, error);
        ASSERT_NE(backend, nullptr) << error;
        const bool real = std::string(driver) == "dummy";
        EXPECT_EQ(backend->hasSound(), real);
        // The cast tells whether the current device is the mixer. With the unknown driver the
        // window still opens, but another device stays in place.
        EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(&AudioDevice::Current()) != nullptr, real);
        EXPECT_EQ(Log::Contains("audio: no sound device"), !real);

        // The source is given a bare pointer, so the clip is declared in the loop body, where it
        // outlasts both the backend and the Engine::Reset at the end of the round.
        auto clip = std::make_unique<AudioClip>();
        clip->id("chime");
        clip->SetTones({Tone{}});
        auto* source = SceneManager::CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->clip(clip.get());
        source->Play();
        backend->StepBy(Engine::kHeadlessStep);
        EXPECT_EQ(SdlAudioDevice::SoundingChannels(), real ? 1 : 0);
        ASSERT_FALSE(AudioDevice::Recording().empty()) << "the recording is kept either way";
        EXPECT_EQ(AudioDevice::Recording().back().clip, "chime");

        // Closed by hand before the engine is reset, so that the check below sees what closing
        // alone does.
        backend.reset();
        EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(&AudioDevice::Current()), nullptr)
            << "closing takes the mixer away";
        Engine::Reset();
    }
    // The environment belongs to the process, and later tests would otherwise inherit the driver
    // that does not exist.
    setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
}
