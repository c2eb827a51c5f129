// The UI ray cast (front-most first; inactive objects, disabled graphics, non-blocking groups and
// raycastTarget honoured), the pointer-over-UI test, and button clicks on release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"

using namespace engine;

namespace {

// A canvas over the 1280 x 720 screen with an event system; elements are 100 x 100 boxes at given centres.
class UIEventsTest : public ::testing::Test {
  protected:
    // Table tests call this again by hand after Engine::Reset, so it must build the scene from
    // nothing and give canvas a new value, as the old object goes with the reset.
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        SceneManager::CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        canvas = SceneManager::CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Engine::Reset(); }

    // A null parent means the canvas. The centre is given in canvas units from the canvas's
    // bottom-left corner, even for a child; the size stays at the RectTransform default.
    GameObject* Box(const std::string& name, Vector2 centre, GameObject* parent = nullptr) {
        GameObject* g = SceneManager::CreateGameObject(name);
        g->transform().SetParent(&(parent ? parent : canvas)->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = centre;
        // A child is anchored to its parent's corner, half a box (50) below and left of the
        // parent's centre. With the parent at (300, 300) the corner is (250, 250), so a child
        // centred on (300, 300) gets (50, 50). This works only for a parent that Box put directly
        // under the canvas.
        if (parent)
            rt->anchoredPosition -= parent->GetComponent<RectTransform>()->anchoredPosition - Vector2{50, 50};
        g->AddComponent<Image>();
        return g;
    }
    // The listener keeps the caller's counter by pointer, so the counter must live as long as the
    // button can be clicked.
    Button* ButtonBox(const std::string& name, Vector2 centre, int* clicks, GameObject* parent = nullptr) {
        GameObject* g = Box(name, centre, parent);
        auto* b = g->AddComponent<Button>();
        b->onClick.Subscribe([clicks] { ++*clicks; });
        return b;
    }
    static std::vector<std::string> HitNames(Vector2 p) {
        std::vector<std::string> out;
        for (const auto& r : UIRaycaster::RaycastAll(p)) out.push_back(r.gameObject->name());
        return out;
    }
    // Press and release go into separate steps, so the press is handled before the release
    // arrives. When up differs from down, no move is sent in between.
    static void Tap(Vector2 down, Vector2 up) {
        InputDriver::TouchDown(0, down);
        Engine::Step(Engine::kHeadlessStep);
        InputDriver::TouchUp(0, up);
        Engine::Step(Engine::kHeadlessStep);
    }

    GameObject* canvas = nullptr;
};

TEST_F(UIEventsTest, RaycastListsEveryElementUnderThePointFrontMostFirst) {
    // Back covers 50 to 150 on both axes, Front 70 to 170, and Child the same area as Back, so
    // (110, 110) lies in three boxes.
    GameObject* back = Box("Back", {100, 100});
    Box("Front", {120, 120});
    Box("Child", {100, 100}, back);
    Box("Elsewhere", {600, 600});
    // Child was created after Front but is listed behind it, because it belongs to Back, an
    // earlier sibling than Front. Within that branch the child is in front of its parent.
    EXPECT_EQ(HitNames({110, 110}), (std::vector<std::string>{"Front", "Child", "Back"}));
    EXPECT_EQ(HitNames({10, 700}), std::vector<std::string>{});
}

TEST_F(UIEventsTest, RaycastSkipsWhatCannotBeHit) {
    struct Case {
        const char* what;
        void (*spoil)(GameObject* target);
    };
    const Case cases[] = {
        {"inactive object", [](GameObject* t) { t->SetActive(false); }},
        {"inactive parent", [](GameObject* t) { t->parent()->SetActive(false); }},
        {"disabled graphic", [](GameObject* t) { t->GetComponent<Image>()->enabled(false); }},
        {"raycastTarget off", [](GameObject* t) { t->GetComponent<Image>()->raycastTarget = false; }},
        {"group above lets rays through",
         [](GameObject* t) { t->parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"own group lets rays through",
         [](GameObject* t) { t->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"canvas disabled",
         [](GameObject* t) { t->parent()->parent()->GetComponent<Canvas>()->enabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework runs SetUp once per test, not per table row; rebuilding here keeps
        // one row's change out of the next.
        Engine::Reset();
        SetUp();
        GameObject* panel = Box("Panel", {300, 300});
        // Panel covers the same spot as Target and would be listed too; taking it out leaves
        // Target as the one possible hit.
        panel->GetComponent<Image>()->raycastTarget = false;
        GameObject* target = Box("Target", {300, 300}, panel);
        // Shows that the target can be hit at first; otherwise the empty list below could come
        // from a bad set-up.
        ASSERT_EQ(HitNames({300, 300}), std::vector<std::string>{"Target"});
        c.spoil(target);
        EXPECT_EQ(HitNames({300, 300}), std::vector<std::string>{});
    }
}

TEST_F(UIEventsTest, DisabledGroupsAndInvisibleElementsStillCatchRays) {
    GameObject* a = Box("Hidden", {300, 300});
    a->GetComponent<Image>()->color.a = 0;  // transparent is not the same as letting rays through
    GameObject* b = Box("OffGroup", {500, 300});
    auto* group = b->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // Disabling the component takes its blocksRaycasts = false out of effect, so the element
    // catches rays again.
    group->enabled(false);
    EXPECT_EQ(HitNames({300, 300}), std::vector<std::string>{"Hidden"});
    EXPECT_EQ(HitNames({500, 300}), std::vector<std::string>{"OffGroup"});
}

TEST_F(UIEventsTest, HigherCanvasesAreInFrontAndCameraCanvasesHitOnlyInTheirViewport) {
    Box("Low", {300, 300});
    GameObject* top = SceneManager::CreateGameObject("Top");
    auto* c = top->AddComponent<Canvas>();
    c->sortingLayerName = "global_ui";
    c->sortingOrder = 10000;
    // Box builds under the default canvas first. The false keeps the local placement when the
    // parent changes, so High is at (300, 300) in Top as well.
    Box("High", {300, 300}, nullptr)->transform().SetParent(&top->transform(), false);
    EXPECT_EQ(HitNames({300, 300}), (std::vector<std::string>{"High", "Low"}));

    auto* cam = SceneManager::CreateGameObject("Cam")->AddComponent<Camera>();
    // The right half of the 1280 wide screen: the viewport starts at x = 640, which moves High's
    // centre from 300 to 640 + 300 = 940.
    cam->rect = {0.5f, 0, 0.5f, 1};
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    EXPECT_EQ(HitNames({300, 300}), std::vector<std::string>{"Low"});  // High is now at (940, 300)
    EXPECT_EQ(HitNames({940, 300}), std::vector<std::string>{"High"});
}

TEST_F(UIEventsTest, PointerOverUiNeedsAnEventSystemAndAHittableElement) {
    Box("Panel", {300, 300});
    InputDriver::TouchDown(0, {300, 300});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    InputDriver::TouchMove(0, {900, 300});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Back over the panel, so the final false comes from the disabled event system and not from
    // the pointer's position.
    InputDriver::TouchMove(0, {300, 300});
    Engine::Step(Engine::kHeadlessStep);
    SceneManager::Find("EventSystem")->GetComponent<EventSystem>()->enabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UIEventsTest, ButtonClicksOnReleaseOnlyWhenPressAndReleaseHitTheSameInteractableButton) {
    struct Case {
        const char* what;
        Vector2 down, up;
        void (*prepare)(Button* a, GameObject* canvas);
        int expectedA;
    };
    // A covers 50 to 150 in x and y, and B 350 to 450 in x at the same height, so (110, 90) is
    // still on A and (400, 100) is on B.
    const Case cases[] = {
        {"press and release on it", {100, 100}, {110, 90}, nullptr, 1},
        {"released on another button", {100, 100}, {400, 100}, nullptr, 0},
        {"released on nothing", {100, 100}, {900, 600}, nullptr, 0},
        {"pressed elsewhere, released on it", {400, 100}, {100, 100}, nullptr, 0},
        {"not interactable",
         {100, 100},
         {100, 100},
         [](Button* a, GameObject*) { a->interactable = false; },
         0},
        {"button component disabled",
         {100, 100},
         {100, 100},
         [](Button* a, GameObject*) { a->enabled(false); },
         0},
        {"group above not interactable",
         {100, 100},
         {100, 100},
         [](Button*, GameObject* canvas) { canvas->AddComponent<CanvasGroup>()->interactable = false; },
         0},
        {"covered by an element in front",
         {100, 100},
         {100, 100},
         [](Button*, GameObject* canvas) {
             // Created after A and B, Cover is the front-most sibling. It is given no
             // RectTransform and so fills the canvas, which puts it over (100, 100).
             GameObject* g = SceneManager::CreateGameObject("Cover");
             g->transform().SetParent(&canvas->transform(), false);
             g->AddComponent<Image>();
         },
         0},
        {"a text on the button passes the press to it",
         {100, 100},
         {100, 100},
         [](Button* a, GameObject*) {
             // The label lies over the button and is hit before it, but has no Button of its own,
             // so the press must climb to the parent.
             GameObject* g = SceneManager::CreateGameObject("Label");
             g->transform().SetParent(&a->transform(), false);
             g->AddComponent<Text>()->text = "OK";
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        SetUp();
        int clicksA = 0, clicksB = 0;
        Button* a = ButtonBox("A", {100, 100}, &clicksA);
        ButtonBox("B", {400, 100}, &clicksB);
        if (c.prepare) c.prepare(a, canvas);
        Tap(c.down, c.up);
        EXPECT_EQ(clicksA, c.expectedA);
        // B stays at zero even in the rows where the press or the release lands on it, since a
        // click needs both.
        EXPECT_EQ(clicksB, 0);
    }
}

TEST_F(UIEventsTest, ClickIsRaisedOnTheReleaseStepOnceAndNotOnCancel) {
    int clicks = 0;
    ButtonBox("A", {100, 100}, &clicks);
    InputDriver::TouchDown(0, {100, 100});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 0);
    Engine::Step(Engine::kHeadlessStep);  // held
    EXPECT_EQ(clicks, 0);
    InputDriver::TouchUp(0, {100, 100});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 1);
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 1);

    InputDriver::TouchDown(0, {100, 100});
    Engine::Step(Engine::kHeadlessStep);
    // A cancelled touch ends the press without a release, so the count stays at the 1 from the
    // first tap.
    InputDriver::TouchCancel(0);
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, ClickListenersMayChangeTheUi) {
    int clicks = 0;
    Button* a = ButtonBox("A", {100, 100}, &clicks);
    // Hides the button while its own click is being raised. The object is deactivated, not
    // destroyed, so a can still be read below.
    a->onClick.Subscribe([a] { a->gameObject()->SetActive(false); });
    Tap({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(UIEventsTest, WithoutEventSystemButtonsIgnoreTapsAndSaySo) {
    Engine::Reset();
    SceneManager::EmptyScene("Test");
    canvas = SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    int clicks = 0;
    ButtonBox("A", {100, 100}, &clicks);
    // Cleared after the set-up, so the message found below comes from the tap.
    Log::Clear();
    Tap({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Log::Contains("no EventSystem"));
}

TEST_F(UIEventsTest, ButtonTintsItsTargetGraphicByState) {
    int clicks = 0;
    Button* a = ButtonBox("A", {100, 100}, &clicks);
    auto* image = a->GetComponent<Image>();
    a->targetGraphic = image;
    // The tint is compared after a step each time, also when interactable changes, because the
    // button updates it while the engine runs.
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(image->stateTint, a->normalColor);
    InputDriver::TouchDown(0, {100, 100});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(image->stateTint, a->pressedColor);
    InputDriver::TouchUp(0, {100, 100});
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(image->stateTint, a->normalColor);
    a->interactable = false;
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(image->stateTint, a->disabledColor);
}

}  // namespace
