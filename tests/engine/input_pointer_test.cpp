// Collider pointer events for touch 0: press, drag, release and release-as-button, and which camera decides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::GameObject;
using engine::InputDriver;
using engine::PointerEvents;
using engine::Vector2;
using engine::Vector3;

// Records "<object>.<Event>" into a shared list.
class Recorder : public engine::Component, public engine::PointerHandler {
  public:
    // The list belongs to the caller and must outlive the events. Recorders that share one list
    // also show the order in which they were told.
    Recorder(std::vector<std::string>* out, std::string tag) : out_(out), tag_(std::move(tag)) {}
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("Button"); }
    std::vector<Vector3> pointerSeen;

  private:
    // Also samples the pointer at the moment of the call, so pointerSeen has one entry per event,
    // in the same order as the notes.
    void Note(const char* what) {
        out_->push_back(tag_ + "." + what);
        pointerSeen.push_back(engine::Input::mousePosition());
    }
    std::vector<std::string>* out_;
    std::string tag_;
};

// The members are public because the queued steps of PointerCase are lambdas outside the class
// that call At on the fixture.
class PointerTest : public ::testing::Test {
  public:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
        // The camera stands at z -10 and the targets at z 0, with A in the middle of the view and
        // B three units to its right.
        camera = MakeCamera("room", 0, {0, 0, -10});
        a = MakeTarget("A", {0, 0, 0});
        b = MakeTarget("B", {3, 0, 0});
    }
    void TearDown() override { Engine::Reset(); }

    static Camera* MakeCamera(const std::string& name, float depth, Vector3 pos) {
        GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->transform().position(pos);
        auto* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    GameObject* MakeTarget(const std::string& name, Vector3 pos) {
        GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->transform().position(pos);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<Recorder>(&trace, name);
        return go;
    }
    // Lets tests aim in world units through the room camera. At 72 pixels per unit around the
    // centre (640, 360), the world point (3, 0) becomes the pixel (856, 360).
    Vector2 At(Vector2 world) const { return camera->WorldToScreenPoint(Vector3{world.x, world.y, 0}); }

    // Runs one step and returns what the handlers were told on it.
    std::string Step() {
        trace.clear();
        Engine::Step(Engine::kHeadlessStep);
        std::string s;
        for (auto& t : trace) s += (s.empty() ? "" : " ") + t;
        return s;
    }

    std::vector<std::string> trace;
    Camera* camera = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

struct PointerCase {
    const char* name;
    // One function per engine step; it queues that step's input just before the step runs.
    std::vector<std::function<void(PointerTest&)>> steps;
    const char* expected;  // per step, " | " between steps
};

class PointerSequence : public PointerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerSequence, TellsThePressedObject) {
    std::string seen;
    // A flag is needed because seen can still be empty after a silent first step. Three silent
    // steps must give " |  | "; testing seen.empty() instead would lose the first separator.
    bool first = true;
    for (auto& queue : GetParam().steps) {
        queue(*this);
        seen += (first ? "" : " | ") + Step();
        first = false;
    }
    EXPECT_EQ(seen, GetParam().expected);
}

// Points in world units: one on A but off its centre, one on B, and one clear of both.
const Vector2 kOnA{0.2f, 0.1f}, kOnB{3, 0}, kEmpty{-3, 3};
// Returns a closure instead of queuing at once: the case table is built before a fixture exists,
// and At needs the camera that SetUp makes. The arguments are captured by copy, since they are
// gone by the time the step runs.
auto Down(Vector2 w, int finger = 0) {
    return [=](PointerTest& t) { InputDriver::TouchDown(finger, t.At(w)); };
}
auto Move(Vector2 w) {
    return [=](PointerTest& t) { InputDriver::TouchMove(0, t.At(w)); };
}
auto Up(Vector2 w, int finger = 0) {
    return [=](PointerTest& t) { InputDriver::TouchUp(finger, t.At(w)); };
}
// Queues nothing, which leaves a held finger where it is or lets input left over from an earlier
// step come through.
const auto kHold = [](PointerTest&) {};

// The object under the press gets the later events, wherever the pointer goes. Button follows Up
// on the same step, and only when the release is over that object again. The step of the lift has
// no Drag. A silent step leaves an empty slot, hence the trailing separator in the first row.
const PointerCase kPointerCases[] = {
    {"TapIsPressThenReleaseAsButton", {Down(kOnA), Up(kOnA), kHold}, "A.Down | A.Up A.Button | "},
    {"TapWithinOneStepStillPressesAndReleases",
     {[](PointerTest& t) {
          Down(kOnA)(t);
          Up(kOnA)(t);
      },
      kHold},
     "A.Down | A.Up A.Button"},
    {"HeldFingerDragsEveryStepEvenWhenStill",
     {Down(kOnA), kHold, Move({0.3f, 0.3f}), Up(kOnA)},
     "A.Down | A.Drag | A.Drag | A.Up A.Button"},
    {"DragGoesToThePressedObjectWhereverThePointerIs",
     {Down(kOnA), Move(kEmpty), Up(kEmpty)},
     "A.Down | A.Drag | A.Up"},
    {"ReleaseOverAnotherColliderIsNoButtonForEither",
     {Down(kOnA), Move(kOnB), Up(kOnB)},
     "A.Down | A.Drag | A.Up"},
    {"LeavingAndComingBackStillCountsAsButton",
     {Down(kOnA), Move(kEmpty), Move(kOnA), Up(kOnA)},
     "A.Down | A.Drag | A.Drag | A.Up A.Button"},
    {"PressOnNothingThenSlidingOntoAColliderTellsNobody", {Down(kEmpty), Move(kOnA), Up(kOnA)}, " |  | "},
    {"CancelReleasesWithoutButton",
     {Down(kOnA), [](PointerTest&) { InputDriver::TouchCancel(0); }},
     "A.Down | A.Up"},
    {"OtherFingersDoNotPress", {Down(kOnA, 1), Up(kOnA, 1)}, " | "},
};
INSTANTIATE_TEST_SUITE_P(Sequences, PointerSequence, ::testing::ValuesIn(kPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, HandlersReadThePointerOfTheirOwnStep) {
    auto* rec = a->GetComponent<Recorder>();
    // Half a pixel from the centre of the view, so the press lands on A, and the fractions would
    // show up if the position were rounded on its way to the handlers.
    InputDriver::TouchDown(0, {640.5f, 360.25f});
    Step();
    InputDriver::TouchUp(0, {640.5f, 360.25f});
    Step();
    // Down, Up and Button; there is no Drag because the lift comes on the very next step.
    ASSERT_EQ(rec->pointerSeen.size(), 3u);
    EXPECT_EQ(rec->pointerSeen[0],
              rec->pointerSeen[2]);  // a still finger: press and release at the same pixel
    EXPECT_EQ(rec->pointerSeen[0], Vector3(640.5f, 360.25f, 0));
}

TEST_F(PointerTest, EveryLiveHandlerOnTheObjectIsToldAndDisabledOnesAreNot) {
    // The extra recorders write to lists of their own, so the string from Step still holds A's
    // first recorder alone and the order between components is not tested.
    std::vector<std::string> second;
    a->AddComponent<Recorder>(&second, "A2");
    std::vector<std::string> off;
    a->AddComponent<Recorder>(&off, "A3")->enabled(false);
    InputDriver::TouchDown(0, At(kOnA));
    EXPECT_EQ(Step(), "A.Down");
    EXPECT_EQ(second, (std::vector<std::string>{"A2.Down"}));
    EXPECT_TRUE(off.empty());
}

TEST_F(PointerTest, PressedObjectDestroyedMidPressIsToldNothingMore) {
    InputDriver::TouchDown(0, At(kOnA));
    Step();
    EXPECT_EQ(PointerEvents::pressedObject(), a);
    engine::Destroy(a);
    Step();  // destroyed at the end of this step
    // The press must be forgotten together with the object; otherwise the lift below would be sent
    // to something that no longer exists.
    EXPECT_EQ(PointerEvents::pressedObject(), nullptr);
    InputDriver::TouchUp(0, At(kOnA));
    EXPECT_EQ(Step(), "");
}

TEST_F(PointerTest, PressedObjectHiddenMidPressGetsNoRelease) {
    InputDriver::TouchDown(0, At(kOnA));
    Step();
    a->SetActive(false);
    // The finger lifts while A is inactive, so A misses the release, and it is not delivered late
    // once A is active again.
    InputDriver::TouchUp(0, At(kOnA));
    EXPECT_EQ(Step(), "");
    a->SetActive(true);
    EXPECT_EQ(Step(), "");  // the press is over, nothing left to drag
}

struct CameraCase {
    const char* name;
    Vector2 screen;
    bool closeUpEnabled;
    const char* hit;  // "" for none
};

class DecidingCamera : public PointerTest, public ::testing::WithParamInterface<CameraCase> {
  protected:
    void SetUp() override {
        PointerTest::SetUp();
        // A close-up on the right half of the screen, in front of the room camera, looking at C.
        closeUp = MakeCamera("closeUp", 1, {100, 0, -10});
        // The rect is in fractions of the screen: starting at 0.5 with a width of 0.5, it covers x
        // from 640 to 1280.
        closeUp->rect = engine::Rect{0.5f, 0, 0.5f, 1};
        // C is a hundred units away, well outside the room camera's view, so a hit on it can only
        // come through the close-up.
        MakeTarget("C", {100, 0, 0});
        MakeTarget("D", {6, 0, 0});  // seen by the room camera in the right half
    }
    Camera* closeUp = nullptr;
};

TEST_P(DecidingCamera, HighestDepthCameraHoldingThePointDecides) {
    const CameraCase& c = GetParam();
    closeUp->enabled(c.closeUpEnabled);
    // Asks for the pick directly, without a press or a step.
    engine::Collider2D* hit = PointerEvents::PickAtScreen(c.screen);
    // A null hit is turned into an empty string to match the "" of the table.
    EXPECT_EQ(hit ? hit->gameObject()->name() : std::string(), c.hit);
}

// 640 - 0.2 * 72 is 625.6, just left of the close-up and on A. 640 + 6 * 72 is 1072, where the
// room camera shows D; the enabled close-up holds that point, so the answer is nothing and the
// search does not fall through to D. 960 is the middle of the right half, where the close-up looks
// straight at C.
const CameraCase kCameraCases[] = {
    {"LeftHalfIsTheRoomCamerasOnly", {640 - 0.2f * 72, 360}, true, "A"},  // 72 pixels per unit at size 5
    {"CloseUpCoversWhatTheRoomCameraShowsBehindIt", {640 + 6 * 72, 360}, true, ""},
    {"CloseUpSeesItsOwnObject", {960, 360}, true, "C"},
    {"DisabledCloseUpLeavesItToTheRoomCamera", {640 + 6 * 72, 360}, false, "D"},
    {"OffEveryViewHitsNothing", {-5, 360}, true, ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, DecidingCamera, ::testing::ValuesIn(kCameraCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same choice of camera, this time through a real press and release instead of a direct pick.
TEST_F(PointerTest, TapThroughTheCloseUpReachesItsObject) {
    Camera* closeUp = MakeCamera("closeUp", 1, {100, 0, -10});
    closeUp->rect = engine::Rect{0.5f, 0, 0.5f, 1};
    MakeTarget("C", {100, 0, 0});
    InputDriver::TouchDown(0, {960, 360});
    EXPECT_EQ(Step(), "C.Down");
    InputDriver::TouchUp(0, {960, 360});
    EXPECT_EQ(Step(), "C.Up C.Button");
}

}  // namespace
