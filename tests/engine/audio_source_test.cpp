// Audio sources: what reaches the device and its recording, and when a clip stops counting as playing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::Engine;

namespace {

// One tone makes the clip's length exactly the seconds asked for. The caller owns the clip and has
// to keep it while a source points to it.
std::unique_ptr<AudioClip> MakeClip(const char* id, float seconds) {
    auto clip = std::make_unique<AudioClip>();
    clip->id(id);
    engine::Tone t;
    t.duration = seconds;
    clip->SetTones({t});
    return clip;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // Speaker is made inactive before the source is added, so playOnAwake can be turned off before
    // the first activation. The recording is cleared last so that tests see nothing of the setup.
    void SetUp() override {
        Engine::Reset();
        engine::Log::Clear();
        engine::SceneManager::EmptyScene("Test");
        room_ = engine::SceneManager::CreateGameObject("Room");
        auto speaker = std::make_unique<engine::GameObject>("Speaker");
        speaker->SetActive(false);
        speakerObj_ = room_->AddChild(std::move(speaker));
        source_ = speakerObj_->AddComponent<AudioSource>();
        source_->playOnAwake(false);
        speakerObj_->SetActive(true);
        AudioDevice::ClearRecording();
    }
    void TearDown() override {
        AudioDevice::Install(nullptr);
        Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kHeadlessStep);
    }
    static std::vector<AudioEventKind> Kinds() {
        std::vector<AudioEventKind> out;
        for (auto& e : AudioDevice::Recording()) out.push_back(e.kind);
        return out;
    }

    // 0.26 s lies between frame 15 (0.25 s) and frame 16 (0.2667 s), so the frame on which the
    // clip ends is certain. The sources are given bare pointers to these clips, which the fixture
    // keeps.
    std::unique_ptr<AudioClip> music_ = MakeClip("music", 0.26f);
    std::unique_ptr<AudioClip> click_ = MakeClip("click", 0.05f);
    engine::GameObject* room_ = nullptr;
    engine::GameObject* speakerObj_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlayOneShotAndStopAreRecordedWithFramePathClipAndSettings) {
    Frames(2);
    source_->clip(music_.get());
    source_->volume(0.5f);
    source_->loop(true);
    source_->Play();
    Frames(1);
    source_->mute(true);
    source_->PlayOneShot(click_.get(), 0.5f);
    source_->Stop();

    struct Expected {
        int frame;
        const char* clip;
        AudioEventKind kind;
        float volume;
        bool loop;
        bool mute;
    };
    // The one-shot's volume is its own 0.5 times the source's 0.5, and it is not looped even
    // though the source is, while mute does carry over. The Mute row exists because the clip was
    // playing when mute changed. Frames 2 and 3 follow from the steps run before each call.
    const Expected expected[] = {
        {2, "music", AudioEventKind::Play, 0.5f, true, false},
        {3, "music", AudioEventKind::Mute, 0.5f, true, true},
        {3, "click", AudioEventKind::OneShot, 0.25f, false, true},
        {3, "music", AudioEventKind::Stop, 0.5f, true, true},
    };
    const auto& rec = AudioDevice::Recording();
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(rec.size(), std::size(expected));
    for (size_t i = 0; i < rec.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec[i].frame, expected[i].frame);
        EXPECT_EQ(rec[i].source, "Room/Speaker");
        EXPECT_EQ(rec[i].clip, expected[i].clip);
        EXPECT_EQ(rec[i].kind, expected[i].kind);
        EXPECT_FLOAT_EQ(rec[i].volume, expected[i].volume);
        EXPECT_EQ(rec[i].loop, expected[i].loop);
        EXPECT_EQ(rec[i].mute, expected[i].mute);
    }
    EXPECT_FALSE(source_->isPlaying());
}

// The game's time scale is 0 throughout, so a clock based on scaled time would never reach the
// end. Once the clip has run out, the position goes back to 0.
TEST_F(AudioSourceTest, IsPlayingEndsOnceTheClipLengthHasPassedInUnscaledTime) {
    engine::Time::timeScale(0);  // a paused game still hears its effects end
    source_->clip(music_.get());
    source_->Play();  // between frames: the next frame is the first to count
    EXPECT_TRUE(source_->isPlaying());
    Frames(15);  // 0.25 s
    EXPECT_TRUE(source_->isPlaying());
    Frames(1);  // 0.2667 s >= 0.26 s
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 0.f);
    // Running out sends nothing: the device ends the sound itself.
    EXPECT_EQ(Kinds(), std::vector<AudioEventKind>{AudioEventKind::Play});
}

// 20 frames are 0.3333 s; less one length of 0.26 that leaves 0.0733 s into the second round.
TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    source_->clip(music_.get());
    source_->loop(true);
    source_->Play();
    Frames(20);  // 0.333 s into a 0.26 s loop
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 20 / 60.f - 0.26f, 1e-4);
}

// The two pauses look different from outside: a paused source is not playing, while under a
// listener pause it still counts as playing though its clock stands. Either gap of 60 frames would
// outlast the clip if it were counted. The position stays at 0.1 s, and 10 more frames carry it
// past 0.26 s.
TEST_F(AudioSourceTest, PauseAndListenerPauseHoldTheClock) {
    source_->clip(music_.get());
    source_->Play();
    Frames(6);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    Frames(60);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.1f, 1e-5);

    engine::AudioListener::pause(true);
    Frames(60);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.1f, 1e-5);
    engine::AudioListener::pause(false);
    Frames(10);
    EXPECT_FALSE(source_->isPlaying());

    // Pause and UnPause that change nothing send nothing.
    source_->Pause();
    source_->UnPause();
    // The listener pause appears nowhere in this list: it is not recorded as an event of the
    // source.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                    AudioEventKind::UnPause}));
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
    source_->clip(music_.get());
    // Set while the object is already active, so it starts nothing yet; it takes effect at the
    // next activation.
    source_->playOnAwake(true);
    speakerObj_->SetActive(false);
    EXPECT_TRUE(AudioDevice::Recording().empty());  // nothing was playing
    room_->SetActive(true);
    speakerObj_->SetActive(true);
    EXPECT_TRUE(source_->isPlaying());
    // The parent is switched off, not Speaker itself, so the source has to react to a change
    // further up the hierarchy.
    room_->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop}));

    // An inactive source refuses to play, with one line, and sends nothing.
    engine::Log::Clear();
    source_->Play();
    source_->PlayOneShot(click_.get());
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(AudioDevice::Recording().size(), 2u);
    EXPECT_TRUE(
        engine::Log::Contains("AudioSource.Play: cannot play on an inactive source at 'Room/Speaker'"));
    // One line for each of the two refused calls.
    EXPECT_EQ(engine::Log::Lines().size(), 2u);
}

// The source must remember that it sent a one-shot even though isPlaying stays false, otherwise
// deactivation would send no Stop and the click would ring on.
TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlayingButDeactivationCutsThem) {
    source_->PlayOneShot(click_.get());
    EXPECT_FALSE(source_->isPlaying());
    speakerObj_->SetActive(false);
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::OneShot, AudioEventKind::Stop}));
}

TEST_F(AudioSourceTest, SettingsAreClampedAndOnlyChangesWhilePlayingAreSent) {
    source_->volume(3.f);
    EXPECT_FLOAT_EQ(source_->volume(), 1.f);
    source_->volume(-1.f);
    EXPECT_FLOAT_EQ(source_->volume(), 0.f);
    // Nothing is playing yet, so neither this nor the volume changes above reach the recording.
    source_->mute(true);
    EXPECT_TRUE(AudioDevice::Recording().empty());

    source_->clip(music_.get());
    source_->Play();
    // The volume is already 0 from the clamped -1 above, which is why a single Volume event is
    // expected for the two calls.
    source_->volume(0.f);  // unchanged
    source_->volume(0.7f);
    // The new clip is selected but not started, so the source ends up silent until the next Play.
    source_->clip(click_.get());  // a new clip stops the old one
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Volume,
                                                    AudioEventKind::Stop}));
    EXPECT_FALSE(source_->isPlaying());
}

// A device that keeps what it was given, standing in for a real mixer.
class FakeDevice : public AudioDevice {
  public:
    // Shared between device and test because the device itself is handed over to Install; the test
    // reads the commands and counts through its own pointer.
    struct Log {
        std::vector<engine::AudioCommand> commands;
        int opened = 0;
        int closed = 0;
    };
    explicit FakeDevice(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    // Numbers voices from 101 upwards, so two separate opens would give different voices and a
    // shared one can be recognised.
    Voice OpenVoice() override { return static_cast<Voice>(100 + ++log_->opened); }
    void CloseVoice(Voice) override { ++log_->closed; }
    void Submit(const engine::AudioCommand& c) override { log_->commands.push_back(c); }
    void SetListener(float, bool) override {}
    void Reset() override {}

  private:
    std::shared_ptr<Log> log_;
};

// The clip and the one-shot go through the same voice, opened once, and the command leads the
// device to the clip's samples.
TEST_F(AudioSourceTest, AnInstalledDeviceGetsOneVoicePerSourceAndTheClipSamples) {
    auto log = std::make_shared<FakeDevice::Log>();
    AudioDevice::Install(std::make_unique<FakeDevice>(log));
    source_->clip(music_.get());
    source_->Play();
    source_->PlayOneShot(click_.get(), 1.f);
    ASSERT_EQ(log->commands.size(), 2u);
    EXPECT_EQ(log->opened, 1);
    EXPECT_EQ(log->commands[0].voice, log->commands[1].voice);
    ASSERT_NE(log->commands[1].clip, nullptr);
    EXPECT_EQ(log->commands[1].clip->pcm().size(), click_->pcm().size());
    EXPECT_EQ(AudioDevice::Recording().size(), 2u);  // recorded whatever the device

    // The count is read after one more frame, by which time destroying the object must have given
    // the source's voice back.
    engine::Destroy(speakerObj_);
    Frames(1);
    EXPECT_EQ(log->closed, 1);
}

}  // namespace
