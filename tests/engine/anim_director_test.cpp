// Directors: the play state machine and its notifications, end modes, Evaluate, tracks, signals and cues.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Director.h"
#include "engine/anim/Film.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using engine::Curve;
using engine::Director;
using engine::Engine;
using engine::Film;
using State = engine::Director::PlayState;

namespace {

// Hears signals by name, as a scene controller on the director's object would.
class Cue : public engine::Component {
  public:
    // Keeps the names in arrival order, so a test can compare the whole list with signals_ and
    // show that the component route delivers the same signals in the same order as the event.
    std::vector<std::string> heard;
    bool ReceiveInvoke(std::string_view method) override {
        heard.emplace_back(method);
        return true;
    }
};

// Each test gets one Stage holding both the director under test and a Cue, with Actor as its
// child, because tracks name their target and Actor has to be found from Stage.
class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::Log::Clear();
        engine::SceneManager::EmptyScene("Test");
        film_.id("outro");
        // At 60 steps a second this end falls between frame 30 (0.5 s) and frame 31 (0.5167 s), so
        // no test depends on a frame landing exactly on the end.
        film_.duration = 0.51f;
        stage_ = engine::SceneManager::CreateGameObject("Stage");
        actor_ = stage_->AddChild(std::make_unique<engine::GameObject>("Actor"));
        cue_ = stage_->AddComponent<Cue>();
        director_ = stage_->AddComponent<Director>();
        director_->film = &film_;
        director_->played.Subscribe([this](Director*) { ++played_; });
        director_->paused.Subscribe([this](Director*) { ++paused_; });
        director_->stopped.Subscribe([this](Director*) { ++stopped_; });
        director_->signal.Subscribe([this](const std::string& s) { signals_.push_back(s); });
    }
    // Runs before the fixture's members are destroyed, so the engine is reset while film_, which
    // the director points to, still exists.
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kHeadlessStep);
    }
    // Moves Actor from x 0 to x 10 over half a second, so x is 20 times the time: 1 at 0.05 s, 5
    // at 0.25 s, 6 at 0.3 s. Past the last key it stays at 10. The film is built in code, so its
    // load hook is called by hand once the curve is in.
    void AddSlide() {
        Curve c;
        c.target = "Actor";
        c.channel = Curve::Channel::Position;
        engine::Keyframe a, b;
        b.time = 0.5f;
        b.vector = {10, 0, 0};
        c.keys = {a, b};
        film_.curves.push_back(c);
        film_.OnLoaded();
    }
    float ActorX() const { return actor_->transform().localPosition().x; }

    Film film_;
    engine::GameObject* stage_ = nullptr;
    engine::GameObject* actor_ = nullptr;
    Cue* cue_ = nullptr;
    Director* director_ = nullptr;
    // Running totals since SetUp. A test that runs several passes has to zero the one it checks,
    // as the end mode test does with stopped_.
    int played_ = 0, paused_ = 0, stopped_ = 0;
    std::vector<std::string> signals_;
};

TEST_F(DirectorTest, OperationsMoveThroughTheStatesAndNotifyOnlyOnRealChanges) {
    // The three counts are totals so far, not what the step adds. Rows run in order on one
    // director, and each starts from the state the row before it left, so inserting or moving a
    // row changes the numbers of those after it. For example, "Resume" expects played 2 because
    // leaving Paused raises played again after the first Play.
    struct Op {
        const char* name;
        std::function<void(Director&)> run;
        State state;
        int played, paused, stopped;
    };
    const Op ops[] = {
        {"Stop while stopped", [](Director& d) { d.Stop(); }, State::Stopped, 0, 0, 0},
        {"Pause while stopped", [](Director& d) { d.Pause(); }, State::Stopped, 0, 0, 0},
        {"Resume while stopped", [](Director& d) { d.Resume(); }, State::Stopped, 0, 0, 0},
        {"Play", [](Director& d) { d.Play(); }, State::Playing, 1, 0, 0},
        {"Play while playing", [](Director& d) { d.Play(); }, State::Playing, 1, 0, 0},
        {"Resume while playing", [](Director& d) { d.Resume(); }, State::Playing, 1, 0, 0},
        {"Pause", [](Director& d) { d.Pause(); }, State::Paused, 1, 1, 0},
        {"Pause while paused", [](Director& d) { d.Pause(); }, State::Paused, 1, 1, 0},
        {"Resume", [](Director& d) { d.Resume(); }, State::Playing, 2, 1, 0},
        {"Pause again", [](Director& d) { d.Pause(); }, State::Paused, 2, 2, 0},
        {"Play while paused resumes", [](Director& d) { d.Play(); }, State::Playing, 3, 2, 0},
        {"Stop", [](Director& d) { d.Stop(); }, State::Stopped, 3, 2, 1},
        {"Stop again", [](Director& d) { d.Stop(); }, State::Stopped, 3, 2, 1},
        {"Play", [](Director& d) { d.Play(); }, State::Playing, 4, 2, 1},
        {"Pause", [](Director& d) { d.Pause(); }, State::Paused, 4, 3, 1},
        {"Stop while paused", [](Director& d) { d.Stop(); }, State::Stopped, 4, 3, 2},
    };
    for (const auto& op : ops) {
        op.run(*director_);
        EXPECT_EQ(director_->state(), op.state) << op.name;
        EXPECT_EQ(played_, op.played) << op.name;
        EXPECT_EQ(paused_, op.paused) << op.name;
        EXPECT_EQ(stopped_, op.stopped) << op.name;
    }
}

// Stop and Hold both finish at 0.51 s and differ in state and notification. Loop carries the
// overshoot into the next pass: 0.6667 - 0.51 leaves 0.1567 s.
TEST_F(DirectorTest, EndModesStopHoldOrWrap) {
    struct Case {
        Film::EndMode mode;
        State stateAtEnd;
        double timeAfter40;  // 40 frames = 0.667 s into a 0.51 s film
        int stopped;
    };
    const Case cases[] = {
        {Film::EndMode::Stop, State::Stopped, 0.51, 1},
        {Film::EndMode::Hold, State::Playing, 0.51, 0},
        {Film::EndMode::Loop, State::Playing, 40 / 60.0 - 0.51, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        film_.endMode = c.mode;
        // The Hold row leaves the director playing at 0.51 s, so the next row must stop and rewind
        // it. Stop alone keeps the time. The counter is cleared after Stop because that call
        // raises stopped itself when the director was still playing.
        director_->Stop();
        director_->time(0);
        stopped_ = 0;
        director_->Play();
        // 30 frames are 0.5 s, just short of the end, so nothing may have ended yet; the ten
        // frames after the checks cross it.
        Frames(30);
        EXPECT_EQ(director_->state(), State::Playing);
        EXPECT_EQ(stopped_, 0);
        Frames(10);
        EXPECT_EQ(director_->state(), c.stateAtEnd);
        EXPECT_NEAR(director_->time(), c.timeAfter40, 1e-5);
        // 100 frames in all are 1.667 s, which takes the Loop row through three wraps without a
        // stopped notification and gives the Stop row time to show a repeated one.
        Frames(60);
        EXPECT_EQ(stopped_, c.stopped);  // stopped is raised once, at the end
    }
}

// The place Play starts from depends on the time it finds: at the end of the film it goes back to
// 0, anywhere earlier it continues from there.
TEST_F(DirectorTest, PlayAfterTheEndStartsOverAndPlayAfterStopGoesOn) {
    AddSlide();
    director_->Play();
    Frames(40);
    ASSERT_EQ(director_->state(), State::Stopped);
    EXPECT_FLOAT_EQ(ActorX(), 10);  // the last frame stays shown
    director_->Play();
    EXPECT_DOUBLE_EQ(director_->time(), 0);
    EXPECT_FLOAT_EQ(ActorX(), 0);  // Play shows its first frame at once

    // 0.25 s is well inside the film, so this Stop leaves a time that Play must keep rather than
    // rewind.
    Frames(15);
    director_->Stop();
    const double at = director_->time();
    director_->Play();
    EXPECT_DOUBLE_EQ(director_->time(), at);
}

// Evaluate is driven here on a stopped director: it poses the actor for whatever time was set, but
// the clock stays put and signals stay silent, even the one at 0.25 s that the first case lands
// on.
TEST_F(DirectorTest, EvaluateAppliesTracksAtTheTimeWithoutAdvancingOrFiring) {
    AddSlide();
    engine::ActivationTrack show;
    show.target = "Actor";
    show.intervals = {{0.1f, 0.3f}};
    film_.activation.push_back(show);
    film_.signals = {{0.25f, "Boom"}};
    film_.OnLoaded();

    struct Case {
        double time;
        float x;
        bool active;
    };
    // The interval from 0.1 to 0.3 includes 0.25 but not its own end, hence inactive at 0.3. The
    // time 99 lies past the film: it is cut to 0.51, where the slide already rests at 10.
    const Case cases[] = {{0.25, 5, true}, {0.05, 1, false}, {0.3, 6, false}, {99, 10, false}};
    for (const auto& c : cases) {
        director_->time(c.time);
        director_->Evaluate();
        EXPECT_FLOAT_EQ(ActorX(), c.x) << c.time;
        EXPECT_EQ(actor_->activeSelf(), c.active) << c.time;
    }
    EXPECT_DOUBLE_EQ(director_->time(), director_->duration());  // clamped to the duration
    Frames(30);
    EXPECT_EQ(director_->state(), State::Stopped);
    EXPECT_DOUBLE_EQ(director_->time(), director_->duration());
    EXPECT_TRUE(signals_.empty());
}

// An interval's end is normally exclusive, which would hide the actor at exactly 0.51 s. Since
// this interval ends with the film and Hold keeps showing that instant, the actor must remain
// active there.
TEST_F(DirectorTest, AnIntervalRunningToTheEndStaysShownOnTheLastFrame) {
    engine::ActivationTrack show;
    show.target = "Actor";
    show.intervals = {{0.2f, 0.51f}};
    film_.activation.push_back(show);
    film_.endMode = Film::EndMode::Hold;
    director_->Play();
    // No frame has run yet: Play has already applied time 0, which lies before the interval's
    // start at 0.2 s.
    EXPECT_FALSE(actor_->activeSelf());
    Frames(60);
    EXPECT_TRUE(actor_->activeSelf());
}

// The director sits on a child and its parent is switched off, so activity has to be judged
// through the hierarchy. The state stays Playing meanwhile, and the film picks up where it was: 10
// frames, a 60 frame gap that does not count, then 5 more give 0.25 s.
TEST_F(DirectorTest, AFilmOnAnInactiveObjectDoesNotAdvance) {
    auto holder = std::make_unique<engine::GameObject>("Holder");
    engine::GameObject* holderObj = stage_->AddChild(std::move(holder));
    auto* inner = holderObj->AddComponent<Director>();
    inner->film = &film_;
    int innerStopped = 0;
    inner->stopped.Subscribe([&](Director*) { ++innerStopped; });
    inner->Play();
    Frames(10);
    const double at = inner->time();
    stage_->SetActive(false);
    Frames(60);
    EXPECT_DOUBLE_EQ(inner->time(), at);
    EXPECT_EQ(inner->state(), State::Playing);
    stage_->SetActive(true);
    Frames(5);
    EXPECT_NEAR(inner->time(), at + 5 / 60.0, 1e-6);
    Frames(60);
    EXPECT_EQ(innerStopped, 1);
}

// Signals are listed out of time order on purpose. Begin at time 0 fires on Play and again at each
// wrap, four times in all; Mid falls at 0.2, 0.45 and 0.7 s, and its next turn at 0.95 s is beyond
// the 0.917 s run.
TEST_F(DirectorTest, SignalsFireOncePerPassOnTheEventAndTheObjectsComponents) {
    film_.duration = 0.25f;
    film_.endMode = Film::EndMode::Loop;
    film_.signals = {{0.2f, "Mid"}, {0, "Begin"}};
    film_.OnLoaded();
    director_->Play();
    Frames(55);  // 0.917 s: passes start at 0, 0.25, 0.5, 0.75
    int begins = 0, mids = 0;
    for (auto& s : signals_) (s == "Begin" ? begins : mids)++;
    EXPECT_EQ(begins, 4);
    EXPECT_EQ(mids, 3);
    EXPECT_EQ(cue_->heard, signals_);

    signals_.clear();
    film_.endMode = Film::EndMode::Hold;
    // A signal placed exactly on the duration is still reached, and holding at that time for the
    // remaining frames of the second must not fire it again.
    film_.signals = {{0.25f, "End"}};
    director_->Stop();
    director_->time(0);
    director_->Play();
    Frames(60);
    EXPECT_EQ(signals_, std::vector<std::string>{"End"});
}

TEST_F(DirectorTest, AListenerThatStopsTheFilmEndsThatFramesSignals) {
    // First and Second are due on the same frame, so stopping in the listener for First has to cut
    // short the signals already due, not just those of later frames such as Later.
    film_.signals = {{0.1f, "First"}, {0.1f, "Second"}, {0.3f, "Later"}};
    director_->signal.Subscribe([this](const std::string& s) {
        if (s == "First") director_->Stop();
    });
    director_->Play();
    Frames(60);
    EXPECT_EQ(signals_, std::vector<std::string>{"First"});
    EXPECT_EQ(stopped_, 1);
}

TEST_F(DirectorTest, AudioCuesPlayOnTheTargetSourceAndStopWithTheFilm) {
    engine::AudioClip steps, door;
    steps.id("steps");
    door.id("door");
    engine::Tone t;
    t.duration = 2;
    steps.SetTones({t});
    door.SetTones({t});
    auto* source = actor_->AddComponent<engine::AudioSource>();
    // The last field chooses how a cue sounds: false plays the clip as the source's own, true
    // sends it as a one-shot. Times 0.1 and 0.2 s keep the two apart in the recording.
    film_.audio = {{"Actor", 0.1f, &steps, 1, false}, {"Actor", 0.2f, &door, 0.5f, true}};
    engine::AudioDevice::ClearRecording();
    // Read before Play so the cue's frame can be counted from it: 0.1 s is six steps, hence start
    // + 6 below.
    const int start = engine::Time::frameCount();
    director_->Play();
    Frames(20);
    const auto& rec = engine::AudioDevice::Recording();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].clip, "steps");
    EXPECT_EQ(rec[0].kind, engine::AudioEventKind::Play);
    EXPECT_EQ(rec[0].frame, start + 6);
    EXPECT_EQ(rec[1].clip, "door");
    EXPECT_EQ(rec[1].kind, engine::AudioEventKind::OneShot);
    EXPECT_FLOAT_EQ(rec[1].volume, 0.5f);
    EXPECT_EQ(rec[1].source, "Stage/Actor");
    // The steps clip lasts 2 s and began at 0.1 s, so after 20 frames it is still sounding. That
    // makes the silence after Stop the director's doing and not the clip running out.
    EXPECT_TRUE(source->isPlaying());
    director_->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(DirectorTest, BindingsPointTracksAtOtherObjectsAndMissingTargetsAreReportedOnce) {
    engine::GameObject* elsewhere = engine::SceneManager::CreateGameObject("Elsewhere");
    // Elsewhere is a root object of another name, so the Hero curve can reach it through this
    // binding but not by looking under Stage.
    director_->bindings = {{"Hero", elsewhere}};
    Curve c;
    c.target = "Hero";
    c.channel = Curve::Channel::Scale;
    engine::Keyframe k;
    k.vector = {2, 2, 1};
    c.keys = {k};
    Curve lost = c;
    lost.target = "Nobody";
    film_.curves = {c, lost};
    director_->Play();
    Frames(3);
    EXPECT_EQ(elsewhere->transform().localScale(), (engine::Vector3{2, 2, 1}));
    // Several frames have passed with the target still missing, so a report made per frame would
    // be counted more than once here.
    int lines = 0;
    for (auto& l : engine::Log::Lines())
        lines += l.find("target 'Nobody' not found from 'Stage'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(DirectorTest, UnscaledModeRunsWhileTheGameIsPaused) {
    engine::Time::timeScale(0);
    director_->Play();
    Frames(10);
    EXPECT_DOUBLE_EQ(director_->time(), 0);
    // Switched while the film is playing: the ten frames spent at time scale 0 add nothing, so the
    // clock shows the ten frames after the switch, 0.1667 s.
    director_->updateMode = engine::TimeMode::Unscaled;
    Frames(10);
    EXPECT_NEAR(director_->time(), 10 / 60.0, 1e-6);
}

TEST_F(DirectorTest, PlayWithoutAFilmSaysSoAndStaysStopped) {
    director_->film = nullptr;
    director_->Play();
    EXPECT_EQ(director_->state(), State::Stopped);
    EXPECT_EQ(played_, 0);
    EXPECT_TRUE(engine::Log::Contains("Director: no film to play at 'Stage'"));
    EXPECT_DOUBLE_EQ(director_->duration(), 0);
}

// Without a duration the latest item decides: the signal at 1.5, the audio cue at 2.5 and the
// interval's end at 3 give 3. A set duration wins even when it is shorter than the contents.
TEST(FilmLength, ComesFromTheDurationOrTheLastThingInTheFilm) {
    Film f;
    f.signals = {{1.5f, "s"}};
    f.audio = {{"", 2.5f, nullptr, 1, true}};
    engine::ActivationTrack a;
    a.intervals = {{0, 3}};
    f.activation = {a};
    EXPECT_FLOAT_EQ(f.length(), 3);
    f.duration = 1;
    EXPECT_FLOAT_EQ(f.length(), 1);
}

}  // namespace
