// Cameras: the size fit and depth of camera controllers, their events after the first second, the room
// camera's pan and scripted move, close-up records and the screen fader.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/world/CameraController.h"
#include "game/world/CameraFader.h"
#include "game/world/CameraRules.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "game/world/ZoomCamera.h"
#include "world_fixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using game::CameraController;
using KIND = CameraController::KIND_OF_CAMERA;
using world_test::STATE;

// Below 21:9 the size grows by (21 / 9) / aspect: at 16:9 that is 21 / 16 = 1.3125 and a size of 5
// becomes 6.5625, at 4:3 it is 1.75 and the size becomes 8.75. At 21:9 and wider the size stays 5.
TEST(CameraFit, NarrowerScreensThan21By9SeeMoreOfTheRoomsHeight) {
    const std::pair<float, float> cases[] = {
        {16.f / 9.f, 5 * 1.3125f},
        {4.f / 3.f, 5 * 1.75f},
        {21.f / 9.f, 5.f},
        {32.f / 9.f, 5.f},
        {0.f, 5.f}};  // a screen without a width yet keeps the authored size
    for (auto [aspect, size] : cases)
        EXPECT_FLOAT_EQ(game::FittedOrthographicSize(5, aspect), size) << aspect;
}

class CameraTest : public world_test::WorldTest {
  protected:
    // A camera object of that kind, the controller added while the object is inactive so its kind is set
    // before its creation step.
    static CameraController* AddController(const std::string& name, KIND kind, bool withCamera = true) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->SetActive(false);
        // Left out on request, to get a controller that finds no camera on its object.
        if (withCamera) go->AddComponent<engine::Camera>();
        auto* controller = go->AddComponent<CameraController>();
        controller->eKIND_OF_CAMERA = kind;
        go->SetActive(true);
        return controller;
    }
    // The frame stepped here counts towards the controller's first second, which tests that wait
    // for the end of that second rely on.
    game::MainCode_Gameplay* AddGameplay() {
        auto* gameplay =
            engine::SceneManager::CreateGameObject("Gameplay")->AddComponent<game::MainCode_Gameplay>();
        Step();
        return gameplay;
    }
    void RecordCameraEvents() {
        // The handler writes through this into the fixture's list, in the order the events arrive,
        // with entries such as "active Zoom".
        game::TheEventManager::OnCameraEvent.Subscribe(
            [this](game::TheEventManager::CAMERA e, CameraController* c) {
                heard.push_back((e == game::TheEventManager::CAMERA::active ? "active " : "disable ") +
                                c->gameObject()->name());
            });
    }
    std::vector<std::string> heard;
};

TEST_F(CameraTest, ControllerFitsItsCameraOnceAndPutsCloseUpsInFront) {
    // A 16:9 screen, set before the controllers are made because they fit their cameras at
    // creation. It gives the factor 1.3125 used below.
    engine::Screen::SetSize(1280, 720);
    CameraController* room = AddController("Room", KIND::normal_room_camera);
    CameraController* zoom = AddController("Zoom", KIND::zoom_item_camera);
    CameraController* bare = AddController("Bare", KIND::zoom_item_camera, false);
    EXPECT_FLOAT_EQ(room->thisCamera()->orthographicSize, 5 * 1.3125f);
    EXPECT_EQ(room->thisCamera()->depth, 0.f);
    EXPECT_EQ(zoom->thisCamera()->depth, 1.f);
    // A controller without a camera gets through its creation step and reports null.
    EXPECT_EQ(bare->thisCamera(), nullptr);
    room->gameObject()->SetActive(false);
    // Fitting an already fitted size would multiply again, from 6.5625 to about 8.61.
    room->gameObject()->SetActive(true);  // a second activation is no second creation
    EXPECT_FLOAT_EQ(room->thisCamera()->orthographicSize, 5 * 1.3125f);
    room->IS_ACTIVE(false);
    EXPECT_FALSE(room->IS_ACTIVE());
}

TEST_F(CameraTest, CameraEventsAreHeldBackOutsideAChapterAndDuringItsFirstSecond) {
    RecordCameraEvents();
    CameraController* zoom = AddController("Zoom", KIND::zoom_item_camera);
    zoom->IS_ACTIVE(false);
    EXPECT_TRUE(heard.empty());  // no chapter scene controller
    game::MainCode_Gameplay* gameplay = AddGameplay();
    zoom->IS_ACTIVE(true);
    zoom->IS_ACTIVE(false);
    EXPECT_TRUE(heard.empty());  // the first second
    // 60 frames are one second, on top of the frame AddGameplay has already stepped.
    Step(60);
    // If the first second were not over, the events below would be held back and the empty list
    // would point to the wrong cause, so the test stops here.
    ASSERT_TRUE(gameplay->thisCountTime.isInGame);
    zoom->IS_ACTIVE(true);
    zoom->IS_ACTIVE(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"active Zoom", "disable Zoom"}));
}

TEST_F(CameraTest, CloseUpRecordSwitchesItsCameraOnlyWhileRunning) {
    AddAudioManager();
    Step();
    engine::AudioDevice::ClearRecording();
    // A record on its own, outside any room, is enough for this test. It starts without a camera,
    // and zooming then has to be harmless.
    game::ZoomCamera record;
    record.CameraZoom();  // no camera: nothing
    EXPECT_FALSE(record.isContaintCamera());
    CameraController* zoom = AddController("Zoom", KIND::zoom_item_camera);
    zoom->IS_ACTIVE(false);
    record.thisCamera(zoom->thisCamera());
    game::GameLoop::SetState(STATE::ShowingUI);
    // Refused while a screen blocks the game: the close-up stays off.
    record.CameraZoom();
    EXPECT_FALSE(record.isActiving());
    game::GameLoop::SetState(STATE::Running);
    record.CameraZoom();
    EXPECT_TRUE(record.isActiving());
    // Exactly one sound, so neither the call without a camera nor the refused one was heard.
    EXPECT_EQ(Played(world_test::kSound, engine::AudioEventKind::OneShot), std::vector<std::string>{"fx2"});
    game::GameLoop::SetState(STATE::ShowingUI);
    // Leaving is refused in the same way as entering, so the close-up stays on until the game runs
    // again.
    record.CameraExit();
    EXPECT_TRUE(record.isActiving());
    game::GameLoop::SetState(STATE::Running);
    record.CameraExit();
    EXPECT_FALSE(record.isActiving());
}

// A room camera at x 0 panned by a mover with the default bounds -10 .. 10.
class RoomPanTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        camera = AddCamera("RoomCamera");
        mover = engine::SceneManager::CreateGameObject("Room")->AddComponent<game::RoomCameraSwipeMove>();
        mover->thisCamera = camera;
        // The mover gets its camera before this frame, so it is set up by the time a test puts a
        // finger down.
        Step();
    }
    float X() const { return camera->transform().position().x; }
    engine::Camera* camera = nullptr;
    game::RoomCameraSwipeMove* mover = nullptr;
};

TEST_F(RoomPanTest, TheViewFollowsTheFingerBeyondADeadZoneOfOnePixel) {
    InputDriver::TouchDown(0, {500, 300});
    Step();
    // Exactly one pixel does not count as movement yet.
    InputDriver::TouchMove(0, {501, 300});
    Step();
    EXPECT_EQ(X(), 0.f);
    // The shift is taken from the finger's last position, 501, at 0.01 units a pixel and against
    // the finger: 1.5 px give -0.015. Measured from the landing point it would have been -0.025.
    InputDriver::TouchMove(0, {502.5f, 300});
    Step();
    EXPECT_NEAR(X(), -0.015f, 1e-6);
    // 100 px to the left move the view by +1, from -0.015 to 0.985.
    InputDriver::TouchMove(0, {402.5f, 300});
    Step();
    EXPECT_NEAR(X(), 0.985f, 1e-5);
    // 4402.5 px would move the view by about 44 units, far past the bound.
    InputDriver::TouchMove(0, {-4000, 300});
    Step();
    EXPECT_EQ(X(), 10.f);  // held at the bound
    InputDriver::TouchUp(0, {-4000, 300});
    Step();
    EXPECT_FALSE(mover->isSwiping);
}

TEST_F(RoomPanTest, LimitObjectsGiveTheBounds) {
    engine::GameObject* low = engine::SceneManager::CreateGameObject("Min");
    low->transform().position(Vector3{-2, 0, 0});
    engine::GameObject* high = engine::SceneManager::CreateGameObject("Max");
    high->transform().position(Vector3{3, 0, 0});
    auto* bounded =
        engine::SceneManager::CreateGameObject("Room2")->AddComponent<game::RoomCameraSwipeMove>();
    bounded->thisCamera = camera;
    bounded->tranLimitMin = low;
    bounded->tranLimitMax = high;
    // Both movers hold the same camera, so the first is switched off or it would pan along with
    // the second.
    mover->enabled(false);
    Step();
    // The bounds come from the x of the two limit objects and replace the default -10 and 10.
    EXPECT_EQ(bounded->minX, -2.f);
    EXPECT_EQ(bounded->maxX, 3.f);
    InputDriver::TouchDown(0, {500, 300});
    Step();
    // 8500 px to the right would take the view to -85, so it is held at the lower limit object.
    InputDriver::TouchMove(0, {9000, 300});
    Step();
    EXPECT_EQ(X(), -2.f);
}

TEST_F(RoomPanTest, TwoFingersNeverPan) {
    InputDriver::TouchDown(0, {500, 300});
    InputDriver::TouchDown(1, {800, 300});
    Step();
    // With a single finger this move of 100 px would have shifted the view by -1.
    InputDriver::TouchMove(0, {600, 300});
    Step();
    EXPECT_EQ(X(), 0.f);
}

TEST_F(RoomPanTest, ATouchThatBeganBehindAnotherCameraDoesNotPanUntilANewOneBegins) {
    game::MainCode_Gameplay* gameplay = AddGameplay();
    // The room view is not in front when the finger lands, which is what must decide for the whole
    // touch.
    gameplay->thisGameplayUI.isMainRoomCameraShowing = false;
    InputDriver::TouchDown(0, {500, 300});
    Step();
    gameplay->thisGameplayUI.isMainRoomCameraShowing = true;
    // The room is in front again, but the finger is still the old one, so its 100 px must not move
    // the view.
    InputDriver::TouchMove(0, {600, 300});
    Step();
    EXPECT_EQ(X(), 0.f);
    InputDriver::TouchUp(0, {600, 300});
    Step();
    // A fresh touch with the room in front pans as usual: 100 px to the right give -1.
    InputDriver::TouchDown(0, {500, 300});
    Step();
    InputDriver::TouchMove(0, {600, 300});
    Step();
    EXPECT_NEAR(X(), -1.f, 1e-5);
}

TEST_F(RoomPanTest, APanWhoseEndWasMissedDoesNotLetATouchBehindACloseUpPan) {
    game::MainCode_Gameplay* gameplay = AddGameplay();
    // The room is in front here, so this touch starts a pan that is left open.
    InputDriver::TouchDown(0, {500, 300});
    Step();
    // The finger lifts while a popup stops the world, so the pan never hears its end.
    game::GameLoop::SetState(STATE::ShowingUI);
    InputDriver::TouchUp(0, {500, 300});
    Step();
    game::GameLoop::SetState(STATE::Running);
    gameplay->thisGameplayUI.isMainRoomCameraShowing = false;
    // The flag left from the first pan must not carry this touch through: it began with the room
    // covered, so its 100 px do nothing and the swipe ends.
    InputDriver::TouchDown(0, {500, 300});
    Step();
    InputDriver::TouchMove(0, {600, 300});
    Step();
    EXPECT_EQ(X(), 0.f);
    EXPECT_FALSE(mover->isSwiping);
}

TEST_F(RoomPanTest, ScriptedMoveEndsOnItsFifteenthFrameAndWaitsOutPopups) {
    mover->MoveHorizontalTo({10, 99, 99}, 3);
    // The starting place is kept as the return point for MoveToPrePos.
    EXPECT_EQ(mover->vCurrenPos, (Vector3{0, 0, 0}));
    EXPECT_EQ(mover->vTargetPos, (Vector3{10, 0, 0}));  // only the x is taken
    // Five frames of the move. The ten frames under ShowingUI must not count, so nine more bring
    // it to fourteen, still moving, and the next one is the fifteenth.
    Step(5);
    float paused = X();
    game::GameLoop::SetState(STATE::ShowingUI);
    Step(10);
    EXPECT_EQ(X(), paused);
    game::GameLoop::SetState(STATE::Running);
    Step(9);
    EXPECT_TRUE(mover->isMoving);
    Step();
    EXPECT_FALSE(mover->isMoving);
    // Each frame leaves 85 % of the remaining distance, so after fifteen frames about 0.87 of the
    // 10 units is still open. The move stops near 9.13 and does not jump to the target.
    EXPECT_NEAR(X(), 10 - 10 * std::pow(0.85f, 15.f), 1e-4);
    // Back where it came from; the place it leaves becomes the new return point.
    float there = X();
    mover->MoveToPrePos();
    // The way back aims at the old return point, x 0, and keeps the speed of the first move.
    EXPECT_EQ(mover->vTargetPos.x, 0.f);
    EXPECT_EQ(mover->vCurrenPos.x, there);
    EXPECT_EQ(mover->fSpeed, 3.f);
}

// A fader over a shown-on-demand image, 1.5 s per fade (90 frames).
class FaderTest : public world_test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Fader");
        fader = root->AddComponent<game::CameraFader>();
        engine::GameObject* image = engine::SceneManager::CreateGameObject("Image");
        image->transform().SetParent(&root->transform(), false);
        fader->fadeImage = image->AddComponent<engine::Image>();
        // Hidden at the start, so an image that shows after FadeIn was switched on by the fade.
        image->SetActive(false);
        Step();
    }
    float Alpha() const { return fader->fadeImage->color.a; }
    bool Shown() const { return fader->fadeImage->gameObject()->activeSelf(); }
    game::CameraFader* fader = nullptr;
};

TEST_F(FaderTest, FadeInEndsDarkAndShownFadeOutEndsClearAndHidden) {
    fader->FadeIn();
    // The flag drops within the call itself, so code that asks for it right after starting a fade
    // does not find the old true.
    EXPECT_FALSE(fader->isDone);
    EXPECT_TRUE(Shown());
    // One frame more than the 90 of the fade, so the final values have been written.
    Step(91);
    EXPECT_TRUE(fader->isDone);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Shown());
    fader->FadeOut();
    EXPECT_FALSE(fader->isDone);
    Step(91);
    EXPECT_TRUE(fader->isDone);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(Shown());
}

TEST_F(FaderTest, FadeInDuringAFadeOutStartsAgainFromClear) {
    fader->FadeOut();
    // A third of the fade: alpha should be near 1 - 30 / 90 = 0.67.
    Step(30);
    EXPECT_LT(Alpha(), 0.7f);
    EXPECT_GT(Alpha(), 0.6f);
    fader->FadeIn();
    // Checked before any frame passes: the new fade starts from clear, not from the 0.67 where the
    // old one was.
    EXPECT_LT(Alpha(), 0.02f);
    EXPECT_FALSE(fader->isDone);
    // 45 of 90 frames give 0.5. A fade-out still at work would be writing its own alpha to the
    // same image and could report done too early.
    Step(45);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(fader->isDone);
}

TEST_F(FaderTest, WithoutAnImageAFadeFinishesAtOnceSoNoRoomLoadWaitsForEver) {
    fader->fadeImage = nullptr;
    fader->FadeIn();
    EXPECT_TRUE(fader->isDone);
}

}  // namespace
