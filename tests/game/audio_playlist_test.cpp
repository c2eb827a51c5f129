// The gameplay playlist: each track runs its length in scaled time, the next follows, the list wraps, and
// the ending track, an unset track or a position outside the list stop or restart it.
#include <cmath>

#include "audio_fixture.h"
#include "engine/core/Time.h"

namespace {
using namespace audio_test;
using engine::AudioEventKind;
// Runs the playlist through minutes of simulated frames and reads the order of tracks from the
// Play events of the music source. StartGameplay builds the manager, lets it start and then begins
// the playlist, so the recording opens with the first gameplay track. The tests then step past a
// track's length and check which clip started, at which frame, and what position and countdown the
// manager holds.
const std::string kMusic = "AudioManager/Music";

class Playlist : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        first = Track("first", 60);
        second = Track("second", 90);
    }
    TheAudioManager* StartGameplay(std::vector<engine::AudioClip*> tracks) {
        TheAudioManager* m = AddAudioManager(std::move(tracks));
        // The first frame lets the manager start, and clearing follows it, so that nothing from
        // the start-up is counted as a track. The gameplay flag is set as well as the track
        // started, because the countdown runs only with the flag on.
        Step();
        engine::AudioDevice::ClearRecording();
        m->MUSIC.IN_GAMEPLAY(true);
        m->MUSIC.PlayGameplayBG();
        return m;
    }
    std::unique_ptr<engine::AudioClip> first;
    std::unique_ptr<engine::AudioClip> second;
};

TEST_F(Playlist, EachTrackPlaysItsLengthThenTheNextAndTheListWraps) {
    struct Case {
        float timeScale;
        int framesPerSecond;  // headless frames per second of scaled time
    };
    // At time scale 2 a frame covers 1/30 of a scaled second, so 30 frames make one second of
    // track time.
    const Case cases[] = {{1.f, 60}, {2.f, 30}};
    for (const Case& c : cases) {
        // The previous manager has to go first, or the new one would be the copy that gives way.
        if (TheAudioManager* previous = TheAudioManager::GetInstance())
            engine::DestroyImmediate(previous->gameObject());
        TheAudioManager* m = StartGameplay({first.get(), second.get()});
        engine::Time::timeScale(c.timeScale);
        const int start = engine::Time::frameCount();
        // The tracks take 60 + 90 = 150 s, and five more frames let the wrap happen: 9005 frames
        // at scale 1, 4505 at scale 2.
        Step(150 * c.framesPerSecond + 5);
        EXPECT_EQ(Played(kMusic, AudioEventKind::Play),
                  (std::vector<std::string>{"first", "second", "first"}))
            << c.timeScale;
        const std::vector<int> frames = PlayFrames(kMusic);
        ASSERT_EQ(frames.size(), 3u);
        // Each change of track may fall a frame off, so the second change is allowed two.
        EXPECT_NEAR(frames[1] - start, 60 * c.framesPerSecond, 1) << c.timeScale;
        EXPECT_NEAR(frames[2] - start, 150 * c.framesPerSecond, 2) << c.timeScale;
        EXPECT_EQ(m->MUSIC.iINDEX_BG(), 0);
    }
}

TEST_F(Playlist, StartingTheCountdownAtStartUsesTheFirstTrack) {
    // The 90 s track is put first, so a countdown of 90 can only come from position 0.
    TheAudioManager* m = AddAudioManager({second.get(), first.get()});
    Step();
    EXPECT_FLOAT_EQ(m->MUSIC.tCountTime, 90.f);
    EXPECT_FALSE(m->MUSIC.IN_GAMEPLAY());
    Step(90 * 60 + 10);  // counts only while the playlist runs
    EXPECT_FLOAT_EQ(m->MUSIC.tCountTime, 90.f);
    EXPECT_TRUE(Played(kMusic, AudioEventKind::Play).empty());
}

TEST_F(Playlist, ReturningToGameplayReplaysTheTrackItLeftFromItsStart) {
    TheAudioManager* m = StartGameplay({first.get(), second.get()});
    // 61 s is one second past the first track.
    Step(61 * 60);  // into the second track
    m->MUSIC.IN_GAMEPLAY(false);
    m->MUSIC.PlayMainMenuBG();
    // 200 s is longer than both tracks together, so a countdown that kept running outside gameplay
    // would have moved the position.
    Step(200 * 60);
    m->MUSIC.IN_GAMEPLAY(true);
    m->MUSIC.PlayGameplayBG();
    EXPECT_EQ(Played(kMusic, AudioEventKind::Play),
              (std::vector<std::string>{"first", "second", "menu", "second"}));
    EXPECT_FLOAT_EQ(m->MUSIC.tCountTime, 90.f);
}

TEST_F(Playlist, TheEndingTrackIsNotReplacedByTheNextGameplayTrack) {
    TheAudioManager* m = StartGameplay({first.get(), second.get()});
    // Half of the first track is left here. The following 120 s go well past those 30 s and past
    // the ending's own 40 s; it still plays because the music source loops.
    Step(30 * 60);
    m->MUSIC.PlayTheEndBG();
    EXPECT_FALSE(m->MUSIC.IN_GAMEPLAY());
    Step(120 * 60);
    EXPECT_EQ(Played(kMusic, AudioEventKind::Play), (std::vector<std::string>{"first", "the_end"}));
    EXPECT_TRUE(m->MUSIC.isPlaying());
}

TEST_F(Playlist, AnUnsetTrackHoldsThePlaylistUntilATrackIsPlayedAgain) {
    auto shortOne = Track("short", 1);
    TheAudioManager* m = StartGameplay({shortOne.get(), nullptr, second.get()});
    // After 1 s the position moves to the null entry and stays there: it is neither skipped nor
    // played.
    Step(5 * 60);
    EXPECT_EQ(m->MUSIC.iINDEX_BG(), 1);
    Step(100 * 60);
    EXPECT_EQ(m->MUSIC.iINDEX_BG(), 1);
    EXPECT_EQ(Played(kMusic, AudioEventKind::Play), std::vector<std::string>{"short"});
    m->MUSIC.iINDEX_BG(2);
    m->MUSIC.PlayGameplayBG();
    // "second" takes 90 of these 91 s, then the list wraps to "short".
    Step(91 * 60);
    EXPECT_EQ(Played(kMusic, AudioEventKind::Play), (std::vector<std::string>{"short", "second", "short"}));
}

TEST_F(Playlist, APositionOutsideTheListStartsItOver) {
    struct Case {
        int written;
        int kept;
    };
    const Case cases[] = {{1, 1}, {0, 0}, {2, 0}, {7, 0}, {-1, 0}};
    TheAudioManager* m = AddAudioManager({first.get(), second.get()});
    for (const Case& c : cases) {
        // Set to 1 first, so that a result of 0 shows a reset and not a write that was ignored.
        m->MUSIC.iINDEX_BG(1);
        m->MUSIC.iINDEX_BG(c.written);
        EXPECT_EQ(m->MUSIC.iINDEX_BG(), c.kept) << c.written;
    }
}

TEST_F(Playlist, WithoutAMusicSourceThePlayOperationsDoNothing) {
    TheAudioManager* m = AddAudioManager({first.get()});
    m->MUSIC._audioSource = nullptr;
    m->MUSIC.PlayMainMenuBG();
    m->MUSIC.PlayGameplayBG();
    m->MUSIC.IN_GAMEPLAY(true);
    // The flag was set just before, so the ending clears it even without a source to play on.
    m->MUSIC.PlayTheEndBG();
    EXPECT_FALSE(m->MUSIC.IN_GAMEPLAY());
    EXPECT_FALSE(m->MUSIC.isPlaying());
    EXPECT_TRUE(Played(kMusic, AudioEventKind::Play).empty());
}

}  // namespace
