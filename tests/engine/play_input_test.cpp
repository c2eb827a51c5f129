// Scripted input from play scripts: taps on objects through the deciding camera, press-drag-release,
// swipes, the back key, pause, and gestures used out of order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/play/PointerEcho.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/play_fixture.h"

using engine::SceneManager;

namespace {
struct Recorder : engine::Component, engine::PointerHandler {
    int down = 0, drags = 0, up = 0, clicks = 0, backs = 0;
    std::vector<bool> pauses;
    engine::Vector3 downAt;
    void OnMouseDown() override {
        ++down;
        downAt = engine::Input::mousePosition();
    }
    void OnMouseDrag() override { ++drags; }
    void OnMouseUp() override { ++up; }
    void OnMouseUpAsButton() override { ++clicks; }
    void Update() override { backs += engine::Input::backKeyDown() ? 1 : 0; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};
}  // namespace

class PlayInputTest : public PlayScriptTest {
  protected:
    PlayInputTest() : PlayScriptTest("in.play") {}

    void SetUp() override {
        PlayScriptTest::SetUp();
        SceneManager::EmptyScene("Room");
        // 1280x720 screen, 10 world units high: 72 pixels a unit, world origin at the screen centre.
        SceneManager::CreateGameObject("Cam")->AddComponent<engine::Camera>();
        door = SceneManager::CreateGameObject("Door");
        door->transform().position({2, 1, 0});
        door->AddComponent<engine::BoxCollider2D>();
        rec = door->AddComponent<Recorder>();
        SceneManager::CreateGameObject("Far")->transform().position({100, 0, 0});
        SceneManager::Find("Far")->AddComponent<engine::BoxCollider2D>();
        SceneManager::CreateGameObject("Bare");
    }
    engine::GameObject* door = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(PlayInputTest, TapObjectHitsTheColliderCentreWhereTheCameraShowsIt) {
    ASSERT_EQ(Run("tap-object Door"), "");
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(rec->down, 1);
    EXPECT_EQ(rec->clicks, 1);
    EXPECT_FLOAT_EQ(rec->downAt.x, 640 + 2 * 72);
    EXPECT_FLOAT_EQ(rec->downAt.y, 360 + 1 * 72);
}

TEST_F(PlayInputTest, ScriptPointsAreReadFromTheTopLeftAsAScreenshotShowsThem) {
    // The door's centre is 432 pixels above the bottom edge, so 288 below the top one.
    ASSERT_EQ(Run("tap 784 288"), "");
    EXPECT_EQ(rec->clicks, 1);
    EXPECT_FLOAT_EQ(rec->downAt.x, 784);
    EXPECT_FLOAT_EQ(rec->downAt.y, 432);
    ASSERT_EQ(Run("tap 784 432"), "");
    EXPECT_EQ(rec->down, 1) << "the point mirrored about the middle misses the door";
    ASSERT_EQ(Run("tap 0 0"), "");
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 720) << "the top-left corner";
}

TEST_F(PlayInputTest, TapObjectFollowsACameraThatHasMoved) {
    SceneManager::Find("Cam")->transform().position({2, 1, 0});
    ASSERT_EQ(Run("tap-object Door"), "");
    EXPECT_FLOAT_EQ(rec->downAt.x, 640);
    EXPECT_FLOAT_EQ(rec->downAt.y, 360);
    EXPECT_EQ(Run("tap 100 100"), "");
    EXPECT_EQ(rec->down, 1) << "a tap away from the door does not reach it";
}

TEST_F(PlayInputTest, TapObjectOnAUIElementHitsTheCentreOfItsRect) {
    auto* rt = SceneManager::CreateGameObject("Play")->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = {100, 50};
    rt->sizeDelta = {200, 100};
    ASSERT_EQ(Run("tap-object Play"), "");
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 640 + 100);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 360 + 50);
}

TEST_F(PlayInputTest, ObjectsThatCannotBeAimedAtAreErrors) {
    door->SetActive(false);
    const std::pair<const char*, const char*> cases[] = {
        {"tap-object Door", "in.play:1: 'Door' is inactive"},
        {"tap-object Far", "in.play:1: 'Far' is not in view of any camera"},
        {"tap-object Bare", "in.play:1: 'Bare' has no collider or UI rect to aim at"},
        {"press Nowhere", "in.play:1: no object at 'Nowhere'"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(Run(text), error) << text;
}

// A 100 x 100 screen element centred on an engine screen point (origin bottom-left).
static engine::GameObject* ScreenBox(const std::string& name, engine::Vector2 centre,
                                     engine::GameObject* parent) {
    engine::GameObject* g = SceneManager::CreateGameObject(name);
    g->transform().SetParent(&parent->transform(), false);
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    g->AddComponent<engine::Image>();
    return g;
}

TEST_F(PlayInputTest, TapObjectFailsNamingWhatCoversTheAimPoint) {
    engine::GameObject* canvas = SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* sheet = ScreenBox("Sheet", {784, 432}, canvas);
    // Later in hierarchy order than the door, so it wins the pick where the two overlap.
    engine::GameObject* lid = SceneManager::CreateGameObject("Lid");
    lid->transform().position({2.3f, 1, 0});
    lid->AddComponent<engine::BoxCollider2D>();
    // A cup whose middle is its open top: the aim point lies outside its own shape.
    engine::GameObject* cup = SceneManager::CreateGameObject("Cup");
    cup->transform().position({-4, -2, 0});
    cup->AddComponent<engine::PolygonCollider2D>()->points = {
        {-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "in.play:1: 'Door' at (784, 288) is covered by the screen element 'Canvas/Sheet'"},
        {[&] { sheet->GetComponent<engine::Image>()->raycastTarget = false; },
         "in.play:1: 'Door' at (784, 288) is covered by the collider of 'Lid', which wins the pick"},
        {[&] { lid->GetComponent<engine::BoxCollider2D>()->enabled(false); }, ""},
    };
    for (const auto& [change, error] : cases) {
        change();
        EXPECT_EQ(Run("tap-object Door"), error);
    }
    EXPECT_EQ(rec->clicks, 1) << "only the uncovered door was tapped";
    EXPECT_EQ(
        Run("tap-object Cup"),
        "in.play:1: 'Cup' at (352, 504) is hit by no collider there (the point lies outside its shape)");
}

TEST_F(PlayInputTest, AUIElementIsCoveredOnlyByAnElementOutsideItsOwnButton) {
    SceneManager::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* play = ScreenBox("Play", {300, 300}, canvas);
    int clicks = 0;
    play->AddComponent<engine::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
    ScreenBox("Label", {50, 50}, play);  // the button's middle, in its own corner-anchored space
    ASSERT_EQ(Run("tap-object Canvas/Play"), "");
    ASSERT_EQ(Run("tap-object Canvas/Play/Label"), "");
    EXPECT_EQ(clicks, 2);
    ScreenBox("Popup", {300, 300}, canvas);
    EXPECT_EQ(Run("tap-object Canvas/Play"),
              "in.play:1: 'Canvas/Play' at (300, 420) is covered by the screen element 'Canvas/Popup'");
    EXPECT_EQ(clicks, 2);
}

TEST_F(PlayInputTest, WhatAPressDragsAlongIsNoCoverForWhereItIsDragged) {
    engine::GameObject* disc = SceneManager::CreateGameObject("Disc");
    disc->transform().position({-2, 1, 0});
    disc->AddComponent<engine::BoxCollider2D>();
    disc->AddComponent<engine::PointerEcho>()->bFollowDrag = true;
    ASSERT_EQ(Run("press Disc\ndrag Door\nrelease Door"), "");
    EXPECT_FLOAT_EQ(disc->transform().position().x, 2);
    EXPECT_EQ(rec->down, 0) << "the door under the disc got no press";
    EXPECT_EQ(Run("tap-object Door"),
              "in.play:1: 'Door' at (784, 288) is covered by the collider of 'Disc', which wins the pick");
}

TEST_F(PlayInputTest, PressDragReleaseMovesOverSeveralFrames) {
    ASSERT_EQ(Run("press Door\ndrag 100 100\nrelease"), "");
    EXPECT_EQ(rec->down, 1);
    EXPECT_GE(rec->drags, 10);
    EXPECT_EQ(rec->up, 1);
    EXPECT_EQ(rec->clicks, 0) << "released away from the door";
    EXPECT_EQ(engine::Input::mousePosition().x, 100);

    ASSERT_EQ(Run("press 10 10\nrelease Door"), "");
    EXPECT_EQ(rec->down, 1) << "a press beside the door does not press it";
}

TEST_F(PlayInputTest, SwipeGoesDownMovesAndLifts) {
    ASSERT_EQ(Run("swipe 100 100 300 200"), "");
    EXPECT_EQ(frames, 12);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 300);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 720 - 200);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(PlayInputTest, GesturesOutOfOrderAndBadPointsFailTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"release", "in.play:1: release without a press before it"},
        {"drag 1 1", "in.play:1: drag without a press before it"},
        {"press 1 1\npress 2 2", "in.play:2: press while the finger is still pressed; release it first"},
        {"press 1 1\ntap 2 2", "in.play:2: tap while the finger is still pressed"},
        {"tap 5000 1", "in.play:1: the point (5000, 1) is off the 1280x720 screen"},
        {"tap a 1", "in.play:1: a screen point is two numbers, not 'a 1'"},
        {"press 1 2 3", "in.play:1: wrong number of arguments to 'press'; usage: press X Y|PATH"},
        {"key front", "in.play:1: key knows only 'back', not 'front'"},
    };
    for (const auto& [text, error] : cases) {
        engine::Engine::Reset();
        EXPECT_EQ(Run(text).rfind(error, 0), 0u) << text << " -> " << Run(text);
    }
}

TEST_F(PlayInputTest, BackKeyAndPauseReachComponents) {
    ASSERT_EQ(Run("key back\npause\nframes 2\nresume"), "");
    EXPECT_EQ(rec->backs, 1);
    EXPECT_EQ(rec->pauses, (std::vector<bool>{true, false}));
}
