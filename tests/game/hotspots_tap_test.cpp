// The hot-spots' tap rule: world running, not over screen UI, press and release on the same spot; close-up
// first.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/hotspots/Item.h"
#include "hotspots_fixture.h"

namespace {
using namespace hotspots_test;

// Counts the taps that reach it.
class CountingItem : public game::Item {
  public:
    int clicks = 0;
    // The base handler still runs, so the item behaves as usual and the count is merely added.
    void OnClicked() override {
        ++clicks;
        Item::OnClicked();
    }
};

struct DistanceCase {
    const char* name;
    engine::Vector2 down, up;
    bool tap;
};
class TapDistance : public ::testing::TestWithParam<DistanceCase> {};

// The measure is the straight-line distance in pixels, with 0.2 itself already too far.
TEST_P(TapDistance, IsStrictlyLessThanAFifthOfAPixel) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(game::IsTapDistance(c.down, c.up), c.tap);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapDistance,
                         ::testing::Values(DistanceCase{"samePixel", {10, 10}, {10, 10}, true},
                                           DistanceCase{"justUnder", {10, 10}, {10.19f, 10}, true},
                                           DistanceCase{"exactlyAFifth", {0, 0}, {0, 0.2f}, false},
                                           DistanceCase{"diagonalOver", {10, 10}, {10.15f, 10.15f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class TapRule : public HotspotTest {};

TEST_F(TapRule, PressAndReleaseOnTheSameSpotReachOnClickedWithTheTouchSound) {
    auto* vase = AddHotspot<CountingItem>("Vase");
    auto touch = audio_test::Effect("touch");
    // A plain pointer again: `touch` must outlive the taps.
    vase->auTouching = touch.get();
    Activate(vase);
    Step();
    Tap(vase);
    EXPECT_EQ(vase->clicks, 1);
    EXPECT_EQ(Effects(), std::vector<std::string>{"touch"});
    // One pixel is five times the limit, so the count stays at 1 even though press and release
    // both go to the vase.
    Tap(ScreenOf(vase), ScreenOf(vase) + engine::Vector2{0, 1});
    EXPECT_EQ(vase->clicks, 1) << "a press and release a pixel apart is no tap";
}

// The stopped press lies 3 pixels from the last accepted one, and its release comes after the
// world runs again. Measured against the accepted press the distance is 3, so no tap. Had the
// stopped press been recorded, the distance would be 0 and the count would rise to 2.
TEST_F(TapRule, APressWhileTheWorldIsStoppedIsNotRecorded) {
    auto* vase = AddHotspot<CountingItem>("Vase");
    Activate(vase);
    Step();
    engine::Vector2 at = ScreenOf(vase);
    Tap(at, at);  // accepted press at `at`
    ASSERT_EQ(vase->clicks, 1);
    game::GameLoop::SetState(STATE::ShowingUI);
    engine::Vector2 elsewhere = at + engine::Vector2{3, 0};
    // Press and release are sent one by one because the world's state has to change between them,
    // which Tap leaves no room for.
    engine::InputDriver::TouchDown(0, elsewhere);
    Step();
    game::GameLoop::SetState(STATE::Running);
    engine::InputDriver::TouchUp(0, elsewhere);
    Step();
    EXPECT_EQ(vase->vInputDown.x, at.x) << "the press under the popup replaced the last accepted one";
    EXPECT_EQ(vase->clicks, 1) << "the release was measured against a press that was not accepted";
}

TEST_F(TapRule, ATapOverAScreenButtonNeverReachesTheHotspotBehindIt) {
    auto* vase = AddHotspot<CountingItem>("Vase");
    Activate(vase);
    engine::SceneManager::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = canvas->AddChild(std::make_unique<engine::GameObject>("Button"));
    auto* rect = button->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // it covers the vase wherever the camera projects it.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    Step();
    Tap(vase);
    EXPECT_EQ(vase->clicks, 0);
}

TEST_F(TapRule, TheFirstTapOpensTheCloseUpAndOnlyLaterTapsAct) {
    auto* desk = AddHotspot<CountingItem>("Desk");
    engine::GameObject* closeUp = engine::SceneManager::CreateGameObject("CloseUpCamera");
    // Same place as the room camera. ScreenOf keeps projecting through the room camera, so the
    // second tap still lands on the desk once the close-up is showing.
    closeUp->transform().position({0, 0, -10});
    auto* closeUpCamera = closeUp->AddComponent<engine::Camera>();
    // Off means the close-up is not open yet, which is what makes the first tap open it instead of
    // acting on the desk.
    closeUp->SetActive(false);
    desk->thisZoomCamera.thisCamera(closeUpCamera);
    Activate(desk);
    Step();
    Tap(desk);
    EXPECT_TRUE(closeUp->activeSelf());
    // The opening tap is used up by the camera and does not reach OnClicked.
    EXPECT_EQ(desk->clicks, 0);
    EXPECT_EQ(Effects(), std::vector<std::string>{"fx2"}) << "sfx_active_camera";
    Tap(desk);
    EXPECT_EQ(desk->clicks, 1);
}

}  // namespace
