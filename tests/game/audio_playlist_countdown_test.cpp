// The gameplay playlist's countdown when the frame time divides a track's length exactly.
#include <cmath>
#include <memory>
#include <vector>

#include "audio_fixture.h"

namespace {
using namespace audio_test;
using engine::AudioEventKind;
const std::string kMusic = "AudioManager/Music";

class PlaylistCountdown : public AudioTest {};

// A countdown that lands on exactly 0 used to stop there, so the first track looped for ever.
TEST_F(PlaylistCountdown, ATrackWhoseLengthTheFrameTimeDividesStillGivesWayToTheNext) {
    struct Case {
        float seconds;  // length of each track
        double step;    // scaled seconds per frame
    };
    const Case cases[] = {{1.f, 0.25}, {2.f, 0.5}, {0.75f, 0.25}, {1.f, 1.0 / 60.0}, {3.f, 0.02}};
    std::vector<std::unique_ptr<engine::AudioClip>> clips;  // outlive the manager that still holds them
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.step << " s a frame");
        if (TheAudioManager* previous = TheAudioManager::GetInstance())
            engine::DestroyImmediate(previous->gameObject());
        clips.push_back(Track("a", c.seconds));
        engine::AudioClip* a = clips.back().get();
        clips.push_back(Track("b", c.seconds));
        engine::AudioClip* b = clips.back().get();
        TheAudioManager* m = AddAudioManager({a, b});
        Step();
        engine::AudioDevice::ClearRecording();
        m->MUSIC.IN_GAMEPLAY(true);
        m->MUSIC.PlayGameplayBG();

        const int frames = static_cast<int>(std::lround(c.seconds / c.step));
        for (int i = 0; i < frames + 2; ++i) engine::Engine::Step(c.step);
        EXPECT_EQ(Played(kMusic, AudioEventKind::Play), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(m->MUSIC.iINDEX_BG(), 1);
    }
    if (TheAudioManager* last = TheAudioManager::GetInstance()) engine::DestroyImmediate(last->gameObject());
}

}  // namespace
