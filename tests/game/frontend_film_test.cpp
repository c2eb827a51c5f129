// Films: the delayed start gated by the game state, pause, resume, stops and their callbacks, seeking to
// either end, handlers coming off with the component, and the tap trigger that shows and starts a film.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Director.h"
#include "engine/anim/Film.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundation_fixture.h"
#include "game/foundation/GameLoop.h"
#include "game/frontend/PlayFilm.h"
#include "game/frontend/PlayFilmTrigger.h"

namespace {

using game::GameLoop;
using game::PlayFilm;
using game::PlayFilmTrigger;
using State = engine::Director::PlayState;
using STATE = GameLoop::STATE;

// The seconds one Step advances, used to turn delays into frame counts.
constexpr float kFrame = engine::Engine::kHeadlessStep;

// Builds one film with its director and player, and records the player's events in the order they
// are raised. Tests drive the player or the director and then compare the director's state, the
// player's own flag and the recorded events, which can disagree on purpose.
class FilmTest : public foundation_test::FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Launch();
        film.id("test_film");
        film.duration = 1.0f;
        film.endMode = engine::Film::EndMode::Stop;
        // The director and its visuals on one object, the player on another, as the outro has them.
        screen = engine::SceneManager::CreateGameObject("Screen");
        director = screen->AddComponent<engine::Director>();
        director->film = &film;
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Film");
        // The object stays off until the player has its director and its listeners, because the
        // player attaches to the director when it is switched on.
        root->SetActive(false);
        player = root->AddComponent<PlayFilm>();
        player->thisTimelineFilm = director;
        player->ObjFilm = screen;
        for (auto* e : {&player->OnFilmCompleted, &player->OnFilmStarting, &player->OnFilmStop,
                        &player->OnFilmPausing, &player->OnFilmResuming}) {
            const char* name = e == &player->OnFilmCompleted  ? "completed"
                               : e == &player->OnFilmStarting ? "starting"
                               : e == &player->OnFilmStop     ? "stop"
                               : e == &player->OnFilmPausing  ? "pausing"
                                                              : "resuming";
            // The name is captured by value. It points to a string literal, so it stays valid
            // after the loop; this is captured too, so the listeners rely on the fixture being
            // alive.
            e->Subscribe([this, name] { heard.emplace_back(name); });
        }
        root->SetActive(true);
        // Play is ignored in any other state, so the tests begin from one where it works.
        GameLoop::SetState(STATE::Running);
        Step();  // Start: Init reads the duration
    }

    // Steps until the director plays; the scaled seconds that took, or -1 after 5 s.
    float SecondsUntilPlaying() {
        const float start = engine::Time::time();
        for (int i = 0; i < 300; ++i) {
            if (director->state() == State::Playing) return engine::Time::time() - start;
            Step();
        }
        return -1;
    }
    // The bound of 120 frames is twice the one-second film. It ends the loop without a message, so
    // a caller that needs the film to have stopped checks the state itself.
    void RunToEnd() {
        for (int i = 0; i < 120 && director->state() == State::Playing; ++i) Step();
    }
    // Joins the events with single spaces in the order heard, so one comparison checks names,
    // order and count together.
    std::string Heard() const {
        std::string out;
        for (const auto& h : heard) out += (out.empty() ? "" : " ") + h;
        return out;
    }

    // The director holds only a pointer to this film, so it belongs to the fixture and changes a
    // test makes to it are seen by the director.
    engine::Film film;
    engine::GameObject* screen = nullptr;
    engine::Director* director = nullptr;
    PlayFilm* player = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FilmTest, InitReadsTheDurationOfTheDirectorsFilm) {
    EXPECT_FLOAT_EQ(player->fTime, 1.0f);
}

TEST_F(FilmTest, PlayStartsAfterTheDelayAndAnnouncesTheStartOnce) {
    player->Play(0.5f);
    EXPECT_EQ(director->state(), State::Stopped);
    EXPECT_FALSE(player->IS_PLAYING());
    const float took = SecondsUntilPlaying();
    // Half a frame below the delay allows for rounding in the summed time. Two frames above allow
    // for a delay that ends between frames.
    EXPECT_GE(took, 0.5f - kFrame / 2);
    EXPECT_LE(took, 0.5f + 2 * kFrame);
    EXPECT_TRUE(player->IS_PLAYING());
    EXPECT_TRUE(player->IsTimelinePlaying());
    EXPECT_EQ(Heard(), "starting");
}

TEST_F(FilmTest, PlayOutsideRunningDoesNothingThenOrLater) {
    for (STATE state : {STATE::Loading, STATE::ShowingUI, STATE::Cutscene, STATE::Pausing}) {
        GameLoop::SetState(state);
        player->Play(0);
        // The first steps run in the refusing state and the later ones in Running, so a start that
        // was merely postponed would show up as well as one that was not refused.
        Step(2);
        GameLoop::SetState(STATE::Running);
        Step(30);
        EXPECT_EQ(director->state(), State::Stopped) << GameLoop::NameOf(state);
        EXPECT_FALSE(player->IS_PLAYING()) << GameLoop::NameOf(state);
    }
    EXPECT_EQ(Heard(), "");
}

// The flag is tested before the wait only: a second start made during the first one's delay still reaches
// the director, which shows once the director has been paused behind the player's back.
TEST_F(FilmTest, TwoStartsWithinTheDelayBothReachTheDirector) {
    player->Play(0.2f);
    player->Play(0.5f);
    ASSERT_GE(SecondsUntilPlaying(), 0);
    Step(9);  // past the start, so the second start reads as a resume from later in the film
    director->Pause();
    // The starts lie 0.3 s apart (0.5 - 0.2). Nine of those frames have passed, and the gap less
    // seven ends two frames beyond the second start, or one if the cast drops a fraction.
    Step(static_cast<int>(0.3f / kFrame) - 7);
    EXPECT_EQ(director->state(), State::Playing);
    EXPECT_EQ(Heard(), "starting") << "the second start resumes from later in the film";
}

TEST_F(FilmTest, AFilmRunToItsEndCompletesThenResumesAndStaysPlaying) {
    player->Play(0);
    ASSERT_GE(SecondsUntilPlaying(), 0);
    RunToEnd();
    EXPECT_EQ(director->state(), State::Stopped);
    // When the director stops, the player reports completion and then looks at its own flag: still
    // set gives "resuming", clear gives "pausing". A film that runs out does not clear the flag,
    // hence the last check.
    EXPECT_EQ(Heard(), "starting completed resuming");
    EXPECT_TRUE(player->IS_PLAYING());
}

// The flag a finished film leaves set keeps Play away until a stop clears it; a stop at the start then
// replays from the beginning.
TEST_F(FilmTest, PlayAfterTheEndRestartsOnlyAfterAStop) {
    player->Play(0);
    ASSERT_GE(SecondsUntilPlaying(), 0);
    RunToEnd();
    heard.clear();
    // Refused although the director is stopped, because Play goes by the player's flag, which the
    // finished film left set.
    player->Play(0);
    Step(10);
    EXPECT_EQ(director->state(), State::Stopped);
    EXPECT_EQ(Heard(), "");

    // Clears the flag and rewinds. The director is already stopped, so it raises nothing, and the
    // next Play begins at 0 and announces a start again.
    player->StopAtStarting();
    EXPECT_EQ(director->time(), 0);
    EXPECT_EQ(Heard(), "") << "a stopped director reports no second stop";
    player->Play(0);
    ASSERT_GE(SecondsUntilPlaying(), 0);
    EXPECT_EQ(Heard(), "starting");
}

TEST_F(FilmTest, StopsReportCompletionAndWhetherThePlayerStillCountedAsPlaying) {
    struct Case {
        const char* name;
        bool pauseFirst;
        const char* heard;
    };
    const Case cases[] = {
        {"a stop while playing finds the flag still set", false, "completed resuming"},
        {"a stop after a pause finds it clear", true, "completed pausing"},
    };
    for (const Case& c : cases) {
        // Brings both cases to the same beginning: flag clear and film at 0, whatever the previous
        // pass left behind.
        player->StopAtStarting();
        player->Play(0);
        ASSERT_GE(SecondsUntilPlaying(), 0) << c.name;
        Step(5);
        if (c.pauseFirst) {
            player->Pause();
            EXPECT_EQ(director->state(), State::Paused) << c.name;
            EXPECT_FALSE(player->IS_PLAYING()) << c.name;
        }
        // Drops the events of the start and of the pause, leaving only what Stop itself causes.
        heard.clear();
        player->Stop();
        EXPECT_EQ(Heard(), c.heard) << c.name;
        // The flag was still set while the events were raised in the first case, yet it is clear
        // now, so Stop clears it after the director has reported.
        EXPECT_FALSE(player->IS_PLAYING()) << c.name;
    }
}

TEST_F(FilmTest, ResumeFromLaterInTheFilmAnnouncesNoStart) {
    player->Play(0);
    ASSERT_GE(SecondsUntilPlaying(), 0);
    // Moves the film off its first frame; resuming from the very start would count as a start and
    // be announced.
    Step(20);
    player->Pause();
    player->Pause();  // a second pause finds the flag clear and does nothing
    heard.clear();
    player->Resume();
    EXPECT_EQ(director->state(), State::Playing);
    EXPECT_TRUE(player->IS_PLAYING());
    player->Resume();  // already playing: nothing
    EXPECT_EQ(Heard(), "");
}

// The end position is the stored duration, not the film's current one: changing 1.0 to 2.0 has no
// effect until Init copies it again.
TEST_F(FilmTest, StopAtEndingSeeksToTheDurationInitRead) {
    player->StopAtEnding();
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    film.duration = 2.0f;  // a longer film is not seen until Init reads it again
    player->StopAtEnding();
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    player->Init();
    player->StopAtEnding();
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
}

TEST_F(FilmTest, StopAtEndingBeforeInitSeeksToTheStart) {
    engine::GameObject* root = engine::SceneManager::CreateGameObject("Fresh");
    auto* fresh = root->AddComponent<PlayFilm>();
    fresh->thisTimelineFilm = director;
    // A position other than 0 makes the seek visible. No frame has run for the new player, so its
    // stored duration is still 0 and its end is the start.
    director->time(0.5);
    fresh->StopAtEnding();
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(FilmTest, SeekingShowsThatFrameWhileStopped) {
    engine::ActivationTrack track;
    track.target = "Late";
    // The target is shown from 0.5 to 1.0, so a seek to 0.75 falls inside and one to 0.25 outside.
    // Neither needs the director to play, as the seek itself applies the track.
    track.intervals = {{0.5f, 1.0f}};
    film.activation.push_back(track);
    engine::GameObject* late = screen->AddChild(std::make_unique<engine::GameObject>("Late"));
    late->SetActive(false);
    player->SetTimelineTime(0.75);
    EXPECT_TRUE(late->activeSelf());
    EXPECT_EQ(director->state(), State::Stopped);
    player->SetTimelineTime(0.25);
    EXPECT_FALSE(late->activeSelf());
}

TEST_F(FilmTest, ActiveShowsAndHidesTheFilmsObject) {
    player->IS_ACTIVE(false);
    EXPECT_FALSE(screen->activeSelf());
    player->IS_ACTIVE(true);
    EXPECT_TRUE(screen->activeSelf());
    // The object is visible at this point, so if hiding still reached it the last check would
    // fail.
    player->ObjFilm = nullptr;
    player->IS_ACTIVE(false);  // no object: nothing happens
    EXPECT_TRUE(screen->activeSelf());
}

// The director keeps working while the player is off, but its events reach nobody. Switching the
// player on attaches it again, once, as the single set of events shows.
TEST_F(FilmTest, ADisabledPlayerHearsNoMoreFromItsDirector) {
    player->gameObject()->SetActive(false);
    director->Play();
    director->Stop();
    EXPECT_EQ(Heard(), "");
    player->gameObject()->SetActive(true);
    director->Play();
    director->Stop();
    // The director was started directly, without the player's Play, so the player's flag is clear
    // and the stop is reported as "pausing".
    EXPECT_EQ(Heard(), "starting completed pausing");
}

TEST_F(FilmTest, WithoutADirectorEveryOperationIsSkippedWithALine) {
    engine::GameObject* root = engine::SceneManager::CreateGameObject("Empty");
    auto* empty = root->AddComponent<PlayFilm>();
    // A value that Init would overwrite if it got past the missing director; it is still 3 after
    // the frame in which Init runs.
    empty->fTime = 3;
    Step();
    EXPECT_EQ(LinesWith("no timeline director"), 1);
    EXPECT_FLOAT_EQ(empty->fTime, 3);
    empty->Play(0);
    Step(3);
    EXPECT_FALSE(empty->IS_PLAYING());
    empty->Resume();
    EXPECT_FALSE(empty->IS_PLAYING());
    empty->StopAtEnding();
    EXPECT_FALSE(empty->IsTimelinePlaying());
}

// Adds a camera and a trigger with a collider to the film, so that a simulated touch travels the
// whole way from the screen to the director.
class FilmTriggerTest : public FilmTest {
  protected:
    void SetUp() override {
        FilmTest::SetUp();
        engine::GameObject* cam = engine::SceneManager::CreateGameObject("Camera");
        // Set back along z from the origin, where the trigger lies, so that the centre of the
        // screen falls on its collider.
        cam->transform().position({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->isMain = true;
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Trigger");
        // Kept off while it is wired, so the trigger already has its film and its hide setting
        // when it wakes.
        root->SetActive(false);
        root->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        trigger = root->AddComponent<PlayFilmTrigger>();
        trigger->thisPlayFilm = player;
        trigger->isDisableOnAwake = true;
        root->SetActive(true);
        // Lets the trigger start, which hides the film's object before the test begins.
        Step();
    }
    // A finger down and up on the trigger's collider, one frame apart.
    static void TapCentre() {
        const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
        engine::InputDriver::TouchDown(0, centre);
        // Down and up need a frame each; without this step both would arrive in the same frame and
        // not as a separate press and release.
        Step();
        engine::InputDriver::TouchUp(0, centre);
        Step();
    }

    PlayFilmTrigger* trigger = nullptr;
};

TEST_F(FilmTriggerTest, ATapShowsTheHiddenFilmAndStartsItAfterTheDelay) {
    EXPECT_FALSE(screen->activeSelf()) << "hidden when the trigger starts";
    TapCentre();
    EXPECT_FALSE(screen->activeSelf());
    // The cast rounds the delay down to whole frames and the added one makes sure it has run out.
    Step(static_cast<int>(trigger->fTimeDelay / kFrame) + 1);
    EXPECT_TRUE(screen->activeSelf());
    // Showing the object and playing are separate moments, so the director may need further frames
    // after the object appears.
    ASSERT_GE(SecondsUntilPlaying(), 0);
    EXPECT_EQ(Heard(), "starting");
}

// Each half lets one of the two checks pass and the other fail: first the tap comes in the wrong
// state and Running follows, then the tap is accepted and the state changes before the delay ends.
TEST_F(FilmTriggerTest, TheStateIsTestedAtTheTapAndAgainWhenTheDelayRunsOut) {
    GameLoop::SetState(STATE::ShowingUI);
    TapCentre();
    GameLoop::SetState(STATE::Running);
    Step(30);
    EXPECT_FALSE(screen->activeSelf()) << "a tap outside Running schedules nothing";

    TapCentre();
    GameLoop::SetState(STATE::Cutscene);
    Step(30);
    EXPECT_FALSE(screen->activeSelf()) << "the state changed during the delay";
    EXPECT_EQ(director->state(), State::Stopped);
}

TEST_F(FilmTriggerTest, ATriggerWithoutAFilmDoesNothing) {
    trigger->thisPlayFilm = nullptr;
    // Covers the direct call as well as the tap, and the steps below let any delayed start run
    // out, so neither path may use the missing film.
    trigger->Play();
    TapCentre();
    Step(30);
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
