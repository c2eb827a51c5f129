// Animators: entering and playing states, bool and exit-time transitions, clip events, inactive objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using engine::AnimationClip;
using engine::Animator;
using engine::Curve;
using engine::Engine;

namespace {

// Hears clip events the way a game component does, by method name.
class Listener : public engine::Component {
  public:
    std::vector<std::pair<std::string, int>> heard;  // name, frame
    // The method name at which the listener hides its own object from inside the handler, to test
    // what happens to events still due in that frame.
    std::string deactivateOn;
    // The return value says whether the event was received. Any name outside these three gives
    // false, which the test for unheard events relies on.
    bool ReceiveInvoke(std::string_view method) override {
        if (method != "StartAnimation" && method != "Finish" && method != "Tick") return false;
        // Recorded before the object may be hidden, so the event that hides it still counts as
        // heard.
        heard.emplace_back(std::string(method), engine::Time::frameCount());
        if (method == deactivateOn) gameObject()->SetActive(false);
        return true;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& h : heard) n += h.first == name;
        return n;
    }
};

// Builds a clip that moves the object in a straight line from the default position to toX over its
// whole length. OnLoaded is called last, once the curve is in place.
std::unique_ptr<AnimationClip> Slide(const char* id, float seconds, float toX, bool loop) {
    auto clip = std::make_unique<AnimationClip>();
    clip->id(id);
    clip->loop = loop;
    clip->duration = seconds;
    Curve c;
    c.channel = Curve::Channel::Position;
    engine::Keyframe a, b;
    b.time = seconds;
    b.vector = {toX, 0, 0};
    c.keys = {a, b};
    clip->curves.push_back(c);
    clip->OnLoaded();
    return clip;
}

// A door with three states: Closed holds x at 0, Opening slides it from 0 to 6 in half a second,
// and Open holds it at 6. The object's x therefore tells how far the slide has come. Tests may
// still change clips and events after SetUp, because the door stays inactive until they show it.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::Log::Clear();
        engine::SceneManager::EmptyScene("Test");
        closed_ = Slide("closed", 1, 0, true);
        opening_ = Slide("opening", 0.5f, 6, false);
        open_ = Slide("open", 1, 6, true);
        opening_->curves[0].keys[0].vector = {0, 0, 0};
        // Slide starts from the default position, so the first key is moved to 6 as well;
        // otherwise Open would slide again instead of holding still.
        open_->curves[0].keys[0].vector = {6, 0, 0};

        auto& g = controller_.graph;
        g.defaultState = "Closed";
        // The states borrow the clips as raw pointers, so the fixture's unique_ptrs must keep them
        // alive while the animator runs.
        g.states = {{"Closed", closed_.get(), 1}, {"Opening", opening_.get(), 1}, {"Open", open_.get(), 1}};
        g.parameters = {{"isOpen", false}, {"isLocked", false}, {"isLit", false}};
        engine::AnimatorTransition toOpening;
        toOpening.from = "Closed";
        toOpening.to = "Opening";
        toOpening.parameter = "isOpen";
        // No parameter is set: leaving Opening depends on its clip reaching the end, not on a
        // flag.
        engine::AnimatorTransition settle;
        settle.from = "Opening";
        settle.to = "Open";
        settle.hasExitTime = true;
        engine::AnimatorTransition shut;
        shut.from = "Open";
        shut.to = "Closed";
        shut.parameter = "isOpen";
        // Fires when isOpen is false, so the same flag opens the door and shuts it.
        shut.value = false;
        engine::AnimatorTransition lock;
        lock.from = "Any";
        lock.to = "Closed";
        lock.parameter = "isLocked";
        g.transitions = {lock, toOpening, settle, shut};

        door_ = engine::SceneManager::CreateGameObject("Door");
        // Hidden before the components are added, so that the animator enters no state until a
        // test activates the door.
        door_->SetActive(false);
        listener_ = door_->AddComponent<Listener>();
        animator_ = door_->AddComponent<Animator>();
        animator_->controller = &controller_;
    }
    // Runs before the fixture's members are destroyed, so the engine is reset while the clips and
    // the controller still exist.
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        // The tests count on a step of 1/60 s: 15 frames are a quarter second.
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kHeadlessStep);
    }
    float X() const { return door_->transform().localPosition().x; }

    std::unique_ptr<AnimationClip> closed_, opening_, open_;
    engine::AnimatorController controller_;
    engine::GameObject* door_ = nullptr;
    Listener* listener_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EnablingEntersTheDefaultStateAndPlayRestartsAState) {
    EXPECT_EQ(animator_->currentState(), "");
    door_->SetActive(true);
    EXPECT_EQ(animator_->currentState(), "Closed");

    animator_->Play("Opening");
    Frames(15);  // a quarter second of a half-second slide to x = 6
    EXPECT_EQ(animator_->currentState(), "Opening");
    EXPECT_NEAR(X(), 3, 1e-4);
    // Playing the state that is already running starts it again: 6 frames are 0.1 s, so x = 6 *
    // 0.1 / 0.5 = 1.2. Had it carried on, 21 frames would give 4.2.
    animator_->Play("Opening");
    Frames(6);
    EXPECT_NEAR(X(), 1.2f, 1e-4);

    // An unknown name leaves the current state alone and is logged.
    animator_->Play("Ajar");
    EXPECT_EQ(animator_->currentState(), "Opening");
    EXPECT_TRUE(engine::Log::Contains("Animator: no state 'Ajar' at 'Door'"));
}

TEST_F(AnimatorTest, PlayByHashEntersTheSameStateAsByName) {
    door_->SetActive(true);
    animator_->Play(Animator::StringToHash("Opening"));
    EXPECT_EQ(animator_->currentState(), "Opening");
    animator_->Play(Animator::StringToHash("Ajar"));
    EXPECT_EQ(animator_->currentState(), "Opening");
    // Only the hash is known here, so the message cannot name the state as the one for Play by
    // name does.
    EXPECT_TRUE(engine::Log::Contains("Animator: no state with hash"));
}

TEST_F(AnimatorTest, PlayByHashZeroRestartsTheCurrentState) {
    door_->SetActive(true);
    animator_->Play("Opening");
    Frames(15);
    // Hash 0 stands for the current state rather than for an unknown one. The time is back at 0 at
    // once, before another frame runs.
    animator_->Play(0);
    EXPECT_EQ(animator_->currentState(), "Opening");
    EXPECT_FLOAT_EQ(animator_->stateTime(), 0);
    Frames(6);
    EXPECT_NEAR(X(), 1.2f, 1e-4);
}

TEST_F(AnimatorTest, BoolFlagsDriveTransitionsAtTheNextLateUpdate) {
    door_->SetActive(true);
    struct Step {
        const char* flag;
        bool value;
        int frames;
        const char* state;
    };
    // The rows build on each other: flags, state and time carry over. Opening is entered at time 0
    // on the first isOpen frame, so 29 more frames reach 29/60 s and the next reaches 0.5 s, where
    // the exit-time transition fires.
    const Step steps[] = {
        {"isLit", true, 1, "Closed"},                                      // a flag no transition reads
        {"isOpen", true, 1, "Opening"},  {"isOpen", true, 29, "Opening"},  // 29 frames into a 30-frame clip
        {"isOpen", true, 1, "Open"},                                       // exit time reached
        {"isOpen", false, 1, "Closed"},  {"isOpen", true, 1, "Opening"},
        {"isLocked", true, 1, "Closed"},  // from any state
        {"isOpen", false, 5, "Closed"},
    };
    // The last row runs 5 frames after the one in which Closed was entered at time 0, hence the
    // state time of 5/60 s checked below while isLocked is still true.
    for (const auto& s : steps) {
        animator_->SetBool(s.flag, s.value);
        Frames(s.frames);
        EXPECT_EQ(animator_->currentState(), s.state) << s.flag << "=" << s.value << " +" << s.frames;
    }
    // An any-state transition does not re-enter the state it leads to.
    EXPECT_NEAR(animator_->stateTime(), 5 / 60.f, 1e-5);
    EXPECT_FALSE(animator_->GetBool("isOpen"));
    EXPECT_TRUE(animator_->GetBool("isLocked"));

    engine::Log::Clear();
    // Two writes and one read of an unknown flag must together give a single log line, and the
    // read gives false.
    animator_->SetBool("isOpened", true);
    animator_->SetBool("isOpened", true);
    EXPECT_FALSE(animator_->GetBool("isOpened"));
    EXPECT_EQ(engine::Log::Lines().size(), 1u);  // said once
    EXPECT_TRUE(engine::Log::Contains("Animator: no parameter 'isOpened' at 'Door'"));
}

TEST_F(AnimatorTest, ClipEventsFireOnTheFrameTheirTimeIsReached) {
    // Between 30/60 = 0.5 and 31/60 = 0.517, so the end is passed clearly on the 31st frame and
    // does not hang on rounding.
    opening_->duration = 0.51f;
    opening_->events = {{0, "StartAnimation"}, {0.11f, "Tick"}, {0.51f, "Finish"}};
    door_->SetActive(true);
    const int start = engine::Time::frameCount();
    animator_->Play("Opening");
    Frames(40);
    const std::vector<std::pair<std::string, int>> expected = {
        {"StartAnimation", start + 1},  // first frame of the state
        {"Tick", start + 7},            // 7/60 s = 0.117 s
        {"Finish", start + 31},         // 31/60 s passes the end; it fires once though the state holds
    };
    EXPECT_EQ(listener_->heard, expected);
}

TEST_F(AnimatorTest, EventsOfALoopingClipFireOncePerPass) {
    closed_->duration = 0.25f;
    closed_->events = {{0, "StartAnimation"}, {0.2f, "Tick"}};
    door_->SetActive(true);
    // 55 frames are three passes of 15 frames and 10 frames more. The fourth pass has begun but
    // stands at 0.167 s, short of its Tick at 0.2 s.
    Frames(55);  // 0.917 s: passes start at 0, 0.25, 0.5 and 0.75
    EXPECT_EQ(listener_->Count("StartAnimation"), 4);
    EXPECT_EQ(listener_->Count("Tick"), 3);  // 0.2, 0.45, 0.7
}

TEST_F(AnimatorTest, AnInactiveObjectDoesNotAdvanceAndStartsOverWhenShownAgain) {
    door_->SetActive(true);
    animator_->SetBool("isOpen", true);
    Frames(10);
    ASSERT_EQ(animator_->currentState(), "Opening");
    const float x = X();
    door_->SetActive(false);
    // A full second, twice the length of the slide. An animator still running would have moved the
    // door and left Opening.
    Frames(60);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_EQ(animator_->currentState(), "Opening");

    door_->SetActive(true);  // flags back to defaults, default state from its start
    EXPECT_EQ(animator_->currentState(), "Closed");
    EXPECT_FALSE(animator_->GetBool("isOpen"));
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);
}

// Turns the previous test around: with keepStateOnDisable set, hiding and showing the door loses
// neither the state nor the flag.
TEST_F(AnimatorTest, KeepStateOnDisableResumesWhereItWas) {
    animator_->keepStateOnDisable = true;
    door_->SetActive(true);
    animator_->SetBool("isOpen", true);
    Frames(10);
    door_->SetActive(false);
    door_->SetActive(true);
    EXPECT_EQ(animator_->currentState(), "Opening");
    EXPECT_TRUE(animator_->GetBool("isOpen"));
}

TEST_F(AnimatorTest, AHandlerThatHidesTheObjectEndsThatFramesEvents) {
    // Both events fall due in the same frame. The first one's handler hides the door, so the
    // second must not be delivered, and the remaining frames must not bring it either.
    opening_->events = {{0.1f, "Finish"}, {0.1f, "Tick"}};
    listener_->deactivateOn = "Finish";
    door_->SetActive(true);
    animator_->Play("Opening");
    Frames(30);
    ASSERT_EQ(listener_->heard.size(), 1u);
    EXPECT_EQ(listener_->heard[0].first, "Finish");
    EXPECT_FALSE(door_->activeSelf());
}

TEST_F(AnimatorTest, EventsNobodyReceivesAreReportedOnce) {
    opening_->events = {{0, "Unheard"}};
    door_->SetActive(true);
    animator_->Play("Opening");
    Frames(2);
    // The restart brings the event at time 0 round again, so a second report would appear if the
    // animator did not remember the first.
    animator_->Play("Opening");
    Frames(2);
    int lines = 0;
    for (auto& l : engine::Log::Lines())
        lines += l.find("no receiver for event 'Unheard' at 'Door'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, AStatePlayedDuringAFrameShowsItsFirstFrameInThatFrame) {
    // Played from Update: the LateUpdate phase of the same frame shows time 0, the next frame moves on.
    class Starter : public engine::Component {
      public:
        Animator* target = nullptr;
        int at = -1;
        void Update() override {
            if (engine::Time::frameCount() == at) target->Play("Opening");
        }
    };
    door_->SetActive(true);
    auto* starter = door_->AddComponent<Starter>();
    starter->target = animator_;
    // The second of the two frames run below, so the door first spends one frame in Closed.
    starter->at = engine::Time::frameCount() + 2;
    opening_->events = {{0, "StartAnimation"}};
    door_->transform().localPosition({5, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    ASSERT_EQ(listener_->heard.size(), 1u);
    // The event at time 0 fires in the frame that called Play. A clip that had already advanced in
    // that frame would show x = 0.2 instead of 0.
    EXPECT_EQ(listener_->heard[0].second, starter->at);
    Frames(1);
    EXPECT_NEAR(X(), 6.f / 30, 1e-5);
}

}  // namespace
