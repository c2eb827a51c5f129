// Touch input: the swipe detector's clicks and swipes, the collider picker, the over-UI test and the
// action-set road to clickable objects.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/ClickableObject.h"
#include "game/world/InputPlayer.h"
#include "game/world/PlayerInputManager.h"
#include "game/world/RaycastClicker.h"
#include "game/world/SwipeDetection.h"
#include "game/world/SwipeRules.h"
#include "game/world/UITouchCheck.h"
#include "world_fixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;
using game::SwipeDetection;
using game::SwipeKind;
using WorldTouch = world_test::WorldTest;
using world_test::STATE;

// A detector whose seven notices are written down in the order they come.
class SwipeDetectorTest : public world_test::WorldTest {
  protected:
    // The base set-up comes first, because the detector is created in the scene it prepares. The
    // closing Step gives the detector a frame before a test sends it touches.
    void SetUp() override {
        WorldTest::SetUp();
        detector = engine::SceneManager::CreateGameObject("Swipe")->AddComponent<SwipeDetection>();
        // Builds one listener for each notice. `what` is captured by value, because the listener
        // runs long after `note` has returned; the text is a literal and stays valid.
        auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        detector->OnTouchBegan.Subscribe(note("began"));
        detector->OnTouchEnded.Subscribe(note("ended"));
        detector->OnClick.Subscribe(note("click"));
        detector->OnSwipeRight.Subscribe(note("right"));
        detector->OnSwipeLeft.Subscribe(note("left"));
        detector->OnSwipeUp.Subscribe(note("up"));
        detector->OnSwipeDown.Subscribe(note("down"));
        Step();
    }
    SwipeDetection* detector = nullptr;
    std::vector<std::string> heard;
};

// One stroke and what it must cause. `travel` is the end point minus the start point in pixels,
// with y growing upwards.
struct StrokeCase {
    const char* name;
    Vector2 travel;
    const char* notice;
    const char* logLine;  // "" when nothing is logged
};

class SwipeDetectorStroke : public SwipeDetectorTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(SwipeDetectorStroke, EndedComesFirstThenTheStrokesKind) {
    const StrokeCase& c = GetParam();
    Vector2 from{400, 300};
    Stroke(from, from + c.travel);
    // Three notices and no more: a swipe does not also raise a click, and "ended" is heard before
    // the stroke's kind.
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended", c.notice}));
    EXPECT_EQ(detector->startTouchPos, from);
    EXPECT_EQ(detector->endTouchPos, from + c.travel);
    // Checks all four lines and not just the expected one, so a stroke that logged two directions
    // would fail. For the click, logLine is empty and matches none of them, so each count must be
    // 0.
    for (const char* line : {"Swipe Right", "Swipe Left", "Swipe Up", "Swipe Down"})
        EXPECT_EQ(LinesWith(line), std::string(line) == c.logLine ? 1 : 0) << line;
}

// The values sit on the edges of the rule: 49.9 pixels is still a click and exactly 50 is a swipe.
// With {60, 60} neither axis is longer and the vertical one wins; otherwise the longer axis
// decides, so {-80, 20} is left and {10, -70} is down.
INSTANTIATE_TEST_SUITE_P(Strokes, SwipeDetectorStroke,
                         ::testing::Values(StrokeCase{"JustShortIsAClick", {49.9f, 0}, "click", ""},
                                           StrokeCase{"FiftyPixelsIsASwipe", {50, 0}, "right", "Swipe Right"},
                                           StrokeCase{"DiagonalTieIsVertical", {60, 60}, "up", "Swipe Up"},
                                           StrokeCase{"MostlyLeft", {-80, 20}, "left", "Swipe Left"},
                                           StrokeCase{"MostlyDown", {10, -70}, "down", "Swipe Down"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeDetectorTest, CanceledTouchRaisesNothingAfterItBegan) {
    InputDriver::TouchDown(0, {100, 100});
    Step();
    // A cancel is not a lift: neither "ended" nor a click follows, so a listener that reacts to
    // "began" cannot count on a matching "ended".
    InputDriver::TouchCancel(0);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"began"}));
}

TEST_F(SwipeDetectorTest, OnlyTheFirstFingerCounts) {
    InputDriver::TouchDown(0, {100, 100});
    Step();
    InputDriver::TouchDown(1, {700, 100});
    Step();
    // The second finger travels 200 pixels to the right, enough for a swipe, but nothing is heard
    // from it.
    InputDriver::TouchUp(1, {900, 100});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"began"}));
    // The first finger lifts where it went down. Its start point was not disturbed by the other
    // finger, so the result is a click.
    InputDriver::TouchUp(0, {100, 100});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended", "click"}));
}

TEST_F(SwipeDetectorTest, OutsideRunningNothingIsRaisedAndTheOldStartIsKept) {
    game::GameLoop::SetState(STATE::ShowingUI);
    InputDriver::TouchDown(0, {600, 300});
    Step();
    game::GameLoop::SetState(STATE::Running);
    // No start was recorded, so startTouchPos is still (0, 0) and the travel comes out as (600,
    // 300). That is a swipe to the right, although the finger never moved.
    InputDriver::TouchUp(0, {600, 300});
    Step();
    // The began phase fell outside Running: the lift is judged against the start recorded before.
    EXPECT_EQ(heard, (std::vector<std::string>{"ended", "right"}));
    EXPECT_EQ(detector->startTouchPos, Vector2{});
}

TEST(SwipeRules, TheActionRoadBreaksTiesHorizontallyAndNeedsAQuickLongStroke) {
    // The same {60, 60} that SwipeDetection calls up is right here: on a tie the sign of x
    // decides. The two roads have separate rules, and a change to one must not be carried over to
    // the other.
    EXPECT_EQ(game::ClassifyQuickSwipe({60, 60}), SwipeKind::Right);
    EXPECT_EQ(game::ClassifyQuickSwipe({-60, 60}), SwipeKind::Left);
    EXPECT_EQ(game::ClassifyQuickSwipe({5, 60}), SwipeKind::Up);
    EXPECT_EQ(game::ClassifyQuickSwipe({5, -60}), SwipeKind::Down);
    // Both limits are exclusive: 0.3 seconds is already too slow and 10 pixels is still too short.
    // {8, 8} passes although neither axis exceeds 10, its length being about 11.3.
    struct {
        float seconds;
        Vector2 travel;
        bool quick;
    } cases[] = {{0.1f, {11, 0}, true},
                 {0.3f, {100, 0}, false},
                 {0.1f, {10, 0}, false},
                 {0.29f, {0, -8}, false},
                 {0.29f, {8, 8}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(game::IsQuickSwipe(c.seconds, c.travel), c.quick) << c.seconds << " s, " << c.travel.x;
}

TEST_F(WorldTouch, PickerFindsTheColliderUnderThePointOnlyWhileRunning) {
    engine::Camera* camera = AddCamera("Camera");
    AddBox("Target", {2, 1});
    game::RaycastClicker clicker;
    // World (0, 0) lies at the screen point (640, 360) and one unit covers 72 pixels, so world (2,
    // 1) is at (784, 432).
    Vector2 onTarget{640 + 2 * 72, 360 + 72};
    EXPECT_EQ(clicker.GetObjCollider(camera, onTarget), engine::SceneManager::Find("Target"));
    EXPECT_EQ(clicker.worldMousePosition, (Vector2{2, 1}));
    EXPECT_TRUE(clicker.thisHit);
    EXPECT_EQ(clicker.GetObjCollider(camera, {640, 360}), nullptr);
    // A miss also clears thisHit, so the flag tells of the latest pick and not of an earlier
    // success.
    EXPECT_FALSE(clicker.thisHit);
    EXPECT_EQ(clicker.GetObjCollider(nullptr, onTarget), nullptr);
    // The same camera and point that found Target above now give null: the picker itself checks
    // the game state, so its callers get nothing while the UI is showing.
    game::GameLoop::SetState(STATE::ShowingUI);
    EXPECT_EQ(clicker.GetObjCollider(camera, onTarget), nullptr);
}

TEST_F(WorldTouch, PointerIsOverUiOnlyWithAnEventSystemAndAnElementUnderIt) {
    engine::GameObject* canvas = engine::SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::SceneManager::CreateGameObject("Panel");
    panel->transform().SetParent(&canvas->transform(), false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // With both anchors in the corner, anchoredPosition is counted from there and the panel lies
    // under the touch at (300, 300).
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {300, 300};
    panel->AddComponent<engine::Image>();
    InputDriver::TouchDown(0, {300, 300});
    Step();
    EXPECT_FALSE(game::UITouchCheck::IsPointerOverUIObject());  // no event system: taps go through
    // The touch and the panel have not changed since the check above; the event system alone turns
    // the answer to true.
    engine::SceneManager::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    EXPECT_TRUE(game::UITouchCheck::IsPointerOverUIObject());
    // Moves the finger 600 pixels to the right, off the panel, so the answer follows the pointer's
    // present place and not where it went down.
    InputDriver::TouchMove(0, {900, 300});
    Step();
    EXPECT_FALSE(game::UITouchCheck::IsPointerOverUIObject());
}

TEST(InputPlayerSet, HoldsTheTouchMapWithItsTwoActionsAndFourBindings) {
    game::InputPlayer controls;
    // An assertion that ends the test, because the lines below follow pointers that an incomplete
    // set might not have.
    ASSERT_TRUE(controls.isComplete());
    EXPECT_EQ(controls.asset()->name(), "InputPlayer");
    EXPECT_EQ(controls.PlayerTouch().Click()->bindings.size(), 2u);
    EXPECT_EQ(controls.PlayerTouch().TouchPosition()->bindings.size(), 2u);
    EXPECT_EQ(controls.PlayerTouch().TouchPosition()->expectedControlType, "Vector2");
    // Looking the action up by "map/action" path yields the very same object as the typed
    // accessor, not a copy.
    EXPECT_EQ(controls.FindAction("PlayerTouch/Click"), controls.PlayerTouch().Click());
}

// The description the set carries, as a file read by the engine's loader.
TEST(InputPlayerSet, ItsDescriptionReadsAsTheTwoActionsAndFourBindings) {
    // mkdtemp replaces the six X's in place, so this has to be a writable array and not a pointer
    // to a literal.
    char tmpl[] = "/tmp/input_set_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string file = dir + "/PlayerTouch.inputactions.json";
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before the loader opens it.
    std::ofstream(file) << game::InputPlayer::Json();
    std::string error;
    auto asset = engine::InputActionAsset::LoadFromFile(file, error);
    // Removed before the first assertion, so a failed load leaves no directory behind. The asset
    // has already been read and does not need the file.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->name(), "InputPlayer");
    EXPECT_EQ(asset->version(), 1);
    ASSERT_EQ(asset->actionMaps().size(), 1u);
    engine::InputAction* click = asset->FindAction("PlayerTouch/Click");
    // Found by its bare name, while Click above is found with its map in front: the lookup takes
    // both forms.
    engine::InputAction* position = asset->FindAction("TouchPosition");
    ASSERT_TRUE(click && position);
    EXPECT_EQ(click->type(), engine::InputActionType::Button);
    EXPECT_EQ(position->type(), engine::InputActionType::Value);
    EXPECT_EQ(position->expectedControlType, "Vector2");
    // Must hold before bindings[1] is read on the next line, hence the assertion that stops the
    // test.
    ASSERT_EQ(click->bindings.size(), 2u);
    EXPECT_EQ(click->bindings[1].interactions, "Press");
    EXPECT_EQ(position->bindings.size(), 2u);
}

// A clickable 1 x 1 box at world (2, 1) under a manager that reads through the camera at the origin.
class ActionRoadTest : public world_test::WorldTest {
  protected:
    // The manager is given its camera before the first frame runs. The log is emptied last, so the
    // line counts in the tests start from zero.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Camera* camera = AddCamera("Camera");
        AddBox("Lever", {2, 1})->AddComponent<game::ClickableObject>();
        manager = engine::SceneManager::CreateGameObject("Input")->AddComponent<game::PlayerInputManager>();
        manager->thisCamera = camera;
        Step();
        engine::Log::Clear();
    }
    // The Lever's centre on the screen, (784, 432), at 72 pixels to a world unit from the centre
    // (640, 360).
    static constexpr Vector2 kOnLever{640 + 2 * 72, 360 + 72};
    game::PlayerInputManager* manager = nullptr;
};

TEST_F(ActionRoadTest, QuickSwipeEndingOnAClickableTellsItTheDirection) {
    // The target is whatever lies under the end of the stroke. The travel of (30, 30) is about 42
    // pixels long, and the start point need not be on the Lever.
    Stroke(kOnLever - Vector2{30, 30}, kOnLever);
    EXPECT_EQ(LinesWith("started"), 1);
    EXPECT_EQ(LinesWith("vEndPosition"), 1);
    EXPECT_EQ(LinesWith("[Swipe Right] Lever"), 1);  // a diagonal tie goes horizontal on this road
    // Starts 40 pixels above the Lever and ends on it, so the travel is (0, -40), which is down.
    Stroke(kOnLever + Vector2{0, 40}, kOnLever);
    EXPECT_EQ(LinesWith("[Swipe Down] Lever"), 1);
}

TEST_F(ActionRoadTest, SlowShortOrMissedStrokesDoNothingWhateverTheGameState) {
    game::GameLoop::SetState(STATE::ShowingUI);  // this road has no gate
    // This stroke succeeds and sets the count to 1. The three after it each break one condition,
    // so the total at the end must still be 1.
    Stroke(kOnLever - Vector2{40, 0}, kOnLever);
    EXPECT_EQ(LinesWith("[Swipe Right] Lever"), 1);
    Stroke(kOnLever - Vector2{10, 0}, kOnLever);  // 10 pixels is not enough
    InputDriver::TouchDown(0, kOnLever - Vector2{40, 0});
    // The stroke is long enough and ends on the Lever; only its time, about 0.33 seconds against a
    // limit of 0.3, rules it out.
    Step(20);  // a third of a second
    InputDriver::TouchUp(0, kOnLever);
    Step();
    Stroke({100, 100}, {200, 100});  // no collider there
    EXPECT_EQ(LinesWith("[Swipe"), 1);
}

TEST_F(ActionRoadTest, TheSetIsEnabledExactlyWhileTheManagerIs) {
    EXPECT_TRUE(manager->controls->enabled());
    manager->enabled(false);
    EXPECT_FALSE(manager->controls->enabled());
    // The same 40 pixel stroke is accepted when the manager is enabled, so the silence here comes
    // from the disabled set and not from the stroke.
    Stroke(kOnLever - Vector2{40, 0}, kOnLever);
    EXPECT_EQ(LinesWith("[Swipe"), 0);
    manager->enabled(true);
    EXPECT_TRUE(manager->controls->enabled());
}

}  // namespace
