// The draw list: world order by camera depth, layer, order and hierarchy; canvases after the world;
// clamped colours; canvas camera fallback; sprite geometry; the stable text dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Screen positions come out of float maps; a thousandth of a pixel is equal.
::testing::AssertionResult Near(Vector2 got, Vector2 want) {
    // A NaN fails both comparisons and so counts as not near.
    if (std::fabs(got.x - want.x) < 1e-3f && std::fabs(got.y - want.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y << ")";
}
::testing::AssertionResult Near(Rect got, Rect want) {
    auto a = Near(Vector2{got.x, got.y}, Vector2{want.x, want.y});
    auto b = Near(Vector2{got.width, got.height}, Vector2{want.width, want.height});
    if (a && b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ", " << got.width << ", " << got.height << ") is not ("
           << want.x << ", " << want.y << ", " << want.width << ", " << want.height << ")";
}

// Each test builds its own scene after the Reset. None has a camera unless the test adds one, so
// in tests with canvases alone the list holds no clear and begins with the UI elements.
class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }

    // A 1 x 1 world unit white image.
    static Sprite* Quad() {
        SpriteImage px;
        px.width = px.height = 1;
        px.rgba = {255, 255, 255, 255};
        return Sprite::CreateFromPixels("quad", px, 1);
    }
    static Camera* AddCamera(const std::string& name, float depth, Vector3 at = {}) {
        GameObject* g = SceneManager::CreateGameObject(name);
        g->transform().position(at);
        auto* c = g->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    static SpriteRenderer* AddSprite(const std::string& name, Sprite* sprite, std::string layer = "Default",
                                     int order = 0, GameObject* parent = nullptr) {
        GameObject* g = SceneManager::CreateGameObject(name);
        if (parent) g->transform().SetParent(&parent->transform(), false);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingLayerName = std::move(layer);
        r->sortingOrder = order;
        return r;
    }
    // Names come in drawing order, the bottom one first. Asking for one kind leaves out the clear
    // each camera adds, which AllNames lists under the camera's name.
    static std::vector<std::string> Names(DrawKind kind) {
        std::vector<std::string> out;
        const DrawList& list = DrawList::Current();
        for (const auto& p : list.primitives())
            if (p.kind == kind) out.emplace_back(list.Name(p));
        return out;
    }
    static std::vector<std::string> AllNames() {
        std::vector<std::string> out;
        const DrawList& list = DrawList::Current();
        for (const auto& p : list.primitives()) out.emplace_back(list.Name(p));
        return out;
    }
    // The pointer goes into the current list, so it must be fetched again after each Frame. Null
    // when there is no such primitive.
    static const DrawPrimitive* First(DrawKind kind) {
        for (const auto& p : DrawList::Current().primitives())
            if (p.kind == kind) return &p;
        return nullptr;
    }
    static void Frame() { Engine::Step(Engine::kHeadlessStep); }
};

// One sorting case: the objects in the order they are made and the names expected from bottom to
// top.
struct OrderCase {
    const char* what;
    struct Obj {
        const char* name;
        const char* layer;
        int order;
        int parent;  // index of an earlier entry, or -1
    };
    std::vector<Obj> objects;
    std::vector<std::string> expected;
};

// The layer is compared first, then the order, then the hierarchy: A with order -100 in global_ui
// still lies above B with 100 in Default.
TEST_F(DrawListTest, WorldRenderersSortByLayerThenOrderThenHierarchy) {
    const std::vector<OrderCase> cases = {
        {"hierarchy breaks ties", {{"A", "Default", 0, -1}, {"B", "Default", 0, -1}}, {"A", "B"}},
        {"higher order on top", {{"A", "Default", 5, -1}, {"B", "Default", 1, -1}}, {"B", "A"}},
        {"layer beats order", {{"A", "global_ui", -100, -1}, {"B", "Default", 100, -1}}, {"B", "A"}},
        {"negative orders", {{"A", "Default", 0, -1}, {"B", "Default", -1, -1}}, {"B", "A"}},
        {"a child follows its parent in hierarchy order",
         {{"P", "Default", 0, -1}, {"Q", "Default", 0, -1}, {"C", "Default", 0, 0}},
         {"P", "C", "Q"}},
        {"an unknown layer sorts as Default", {{"A", "Nowhere", 1, -1}, {"B", "Default", 0, -1}}, {"B", "A"}},
    };
    // SetUp runs once per test, not per case, so each case begins with its own reset, camera and
    // sprite.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        AddCamera("Cam", 0);
        Sprite* quad = Quad();
        // Grows in the order of the entries, so a parent index must point to an entry already
        // made. In the child case C is made last but hangs below entry 0, which puts it before Q.
        std::vector<GameObject*> made;
        for (const auto& o : c.objects)
            made.push_back(AddSprite(o.name, quad, o.layer, o.order, o.parent >= 0 ? made[o.parent] : nullptr)
                               ->gameObject());
        Frame();
        EXPECT_EQ(Names(DrawKind::Sprite), c.expected);
    }
}

// Front is made first but has the greater depth, so Back draws first. Each camera clears and then
// draws the whole world again, which is why S is listed twice.
TEST_F(DrawListTest, EachCameraDrawsTheWorldInDepthOrderAfterItsClear) {
    AddCamera("Front", 2);
    AddCamera("Back", -1);
    AddSprite("S", Quad());
    Frame();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"Back", "S", "Front", "S"}));
}

// Off adds no clear and the other three no sprite, each for its own reason: an inactive object, a
// disabled renderer, and no sprite to show.
TEST_F(DrawListTest, DisabledCamerasRenderersAndInactiveObjectsDrawNothing) {
    AddCamera("Cam", 0);
    AddCamera("Off", 1)->enabled(false);
    AddSprite("Hidden", Quad())->gameObject()->SetActive(false);
    AddSprite("Disabled", Quad())->enabled(false);
    AddSprite("NoSprite", nullptr);
    AddSprite("Shown", Quad());
    Frame();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"Cam", "Shown"}));
}

TEST_F(DrawListTest, SpritesOutsideTheCameraViewAreLeftOut) {
    AddCamera("Cam", 0);
    AddSprite("Near", Quad())->transform().position({8, 0, 0});  // view is +-8.9 wide at 16:9
    AddSprite("Far", Quad())->transform().position({20, 0, 0});
    Frame();
    EXPECT_EQ(Names(DrawKind::Sprite), (std::vector<std::string>{"Near"}));
}

TEST_F(DrawListTest, SpriteQuadFollowsPivotPositionScaleAndFlip) {
    AddCamera("Cam", 0);  // 720 px over 10 units: 72 px a unit, origin at (640, 360)
    Sprite* quad = Quad();
    // With the pivot at 0, 0 the lower left corner of the image sits on the object's position, not
    // its middle.
    quad->pivot = {0, 0};
    SpriteRenderer* r = AddSprite("S", quad);
    r->transform().position({1, 1, 0});
    r->transform().localScale({2, 1, 1});
    Frame();
    const DrawPrimitive* p = First(DrawKind::Sprite);
    ASSERT_NE(p, nullptr);
    // Lower left: 640 + 72 = 712 and 360 + 72 = 432, with y counted upwards. The scale of 2 makes
    // the quad 144 wide and 72 high, so the opposite corner is 856, 504.
    EXPECT_TRUE(Near(p->quad[0], Vector2{712, 432}));
    EXPECT_TRUE(Near(p->quad[2], Vector2{856, 504}));
    EXPECT_TRUE(Near(p->uv, Rect{0, 0, 1, 1}));

    // The range 712 to 856 turned about 712 gives 568 to 712. The corners keep their order from
    // left to right, and the uv does the mirroring by starting at 1 with a width of -1.
    r->flipX = true;
    Frame();
    // The list was rebuilt, so the old pointer no longer counts.
    p = First(DrawKind::Sprite);
    // Mirrored about the object's origin, the image read right to left.
    EXPECT_TRUE(Near(p->quad[0], Vector2{568, 432}));
    EXPECT_TRUE(Near(p->quad[2], Vector2{712, 504}));
    EXPECT_TRUE(Near(p->uv, Rect{1, 0, -1, 1}));
}

TEST_F(DrawListTest, ColoursAreClampedWhenDrawnButKeptOnTheComponent) {
    AddCamera("Cam", 0);
    SpriteRenderer* r = AddSprite("S", Quad());
    r->color = {2, -1, 0.5f, 1.7f};
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* imageObject = SceneManager::CreateGameObject("Img");
    imageObject->transform().SetParent(&canvasObject->transform(), false);
    auto* image = imageObject->AddComponent<Image>();
    image->color = {0, 0, 0, -0.25f};
    Frame();
    const auto& prims = DrawList::Current().primitives();
    // Clear, sprite and image, in that order: the image has alpha 0 after clamping and is listed
    // all the same.
    ASSERT_EQ(prims.size(), 3u);
    EXPECT_EQ(prims[1].color, (Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(prims[2].color, (Color{0, 0, 0, 0}));
    // Clamping happens on the way into the list; the component still reads back what was set.
    EXPECT_EQ(r->color->a, 1.7f);
    EXPECT_EQ(image->color.a, -0.25f);
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesIntoEveryElementBelow) {
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* panel = SceneManager::CreateGameObject("Panel");
    panel->transform().SetParent(&canvasObject->transform(), false);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* img = SceneManager::CreateGameObject("Img");
    img->transform().SetParent(&panel->transform(), false);
    img->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
    Frame();
    const DrawPrimitive* p = First(DrawKind::Sprite);
    ASSERT_NE(p, nullptr);
    // 0.5 for the canvas, 0.5 for the panel and 0.8 for the image's own colour: 0.5 x 0.5 x 0.8 =
    // 0.2.
    EXPECT_FLOAT_EQ(p->color.a, 0.2f);
}

TEST_F(DrawListTest, CanvasesDrawAfterTheWorldSortedByLayerAndOrder) {
    AddCamera("Cam", 5);
    // Shares its layer with Popups and has the larger order, yet it is drawn below all canvases,
    // because the world and the canvases are sorted apart.
    AddSprite("World", Quad(), "global_ui", 30000);
    auto addCanvas = [](const char* name, const char* layer, int order) {
        GameObject* g = SceneManager::CreateGameObject(name);
        auto* c = g->AddComponent<Canvas>();
        c->sortingLayerName = layer;
        c->sortingOrder = order;
        GameObject* img = SceneManager::CreateGameObject(std::string(name) + "Img");
        img->transform().SetParent(&g->transform(), false);
        img->AddComponent<Image>();
    };
    // Made in the reverse of the expected order. Hud's 50 puts it above Back, and Popups is on top
    // by its layer before its order is looked at. The canvases themselves add no primitive, only
    // their images.
    addCanvas("Popups", "global_ui", 10000);
    addCanvas("Hud", "Default", 50);
    addCanvas("Back", "Default", 0);
    Frame();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"Cam", "World", "BackImg", "HudImg", "PopupsImg"}));
}

TEST_F(DrawListTest, UiElementsDrawInSiblingOrderAndFollowSiblingChanges) {
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    std::vector<GameObject*> kids;
    for (const char* n : {"A", "B", "C"}) {
        GameObject* g = SceneManager::CreateGameObject(n);
        g->transform().SetParent(&canvasObject->transform(), false);
        g->AddComponent<Image>();
        kids.push_back(g);
    }
    GameObject* inner = SceneManager::CreateGameObject("A1");
    inner->transform().SetParent(&kids[0]->transform(), false);
    inner->AddComponent<Text>()->text = "t";
    Frame();
    // Depth first: A1 comes right after its parent A and before the next sibling B, and it goes
    // along when A moves to the end.
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"A", "A1", "B", "C"}));
    kids[0]->transform().SetAsLastSibling();  // what a popup does to come to the front
    Frame();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"B", "C", "A", "A1"}));
}

TEST_F(DrawListTest, CameraCanvasCoversItsViewportAndFallsBackToOverlayWhenTheCameraIsGone) {
    Camera* cam = AddCamera("Cam", 0);
    // The right half of the 1280 x 720 screen, so the canvas starts at x 640 and is 640 wide.
    cam->rect = {0.5f, 0, 0.5f, 1};
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    GameObject* img = SceneManager::CreateGameObject("Img");
    img->transform().SetParent(&canvasObject->transform(), false);
    auto* rt = img->AddComponent<RectTransform>();
    // Anchors at both corners with no size of its own stretch the image over the whole canvas, so
    // its quad shows the area the canvas covers.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    img->AddComponent<Image>();
    Frame();
    const DrawPrimitive* p = First(DrawKind::Sprite);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Near(p->quad[0], Vector2{640, 0}));
    EXPECT_TRUE(Near(p->quad[2], Vector2{1280, 720}));
    EXPECT_TRUE(Near(p->clip, Rect{640, 0, 640, 720}));

    Destroy(cam->gameObject());
    Frame();  // the destroy takes effect at the end of this frame
    Frame();
    p = First(DrawKind::Sprite);
    ASSERT_NE(p, nullptr);
    // The mode is still ScreenSpaceCamera, but with the camera gone the canvas spans the full
    // screen from 0, 0.
    EXPECT_EQ(canvas->renderCamera(), nullptr);
    EXPECT_TRUE(Near(p->quad[0], Vector2{0, 0}));
    EXPECT_TRUE(Near(p->quad[2], Vector2{1280, 720}));
}

TEST_F(DrawListTest, ImageFillAmountShowsTheLeftPartOfTheQuadAndTexture) {
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* img = SceneManager::CreateGameObject("Bar");
    img->transform().SetParent(&canvasObject->transform(), false);
    auto* rt = img->AddComponent<RectTransform>();
    // 200 wide and centred on the 1280 wide screen, the bar runs from 540 to 740.
    rt->sizeDelta = {200, 20};
    auto* image = img->AddComponent<Image>();
    image->sprite = Quad();
    // A quarter of 200 is 50, so the right edge is 590 and the uv is 0.25 wide. 1.5 counts as 1.
    // -1 counts as 0, which leaves a quad without width that is still in the list.
    const struct {
        float fill;
        float right;
        float uvWidth;
    } cases[] = {{0.25f, 590, 0.25f}, {1.5f, 740, 1}, {-1, 540, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        image->fillAmount = c.fill;
        Frame();
        const DrawPrimitive* p = First(DrawKind::Sprite);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->quad[0].x, 540);
        EXPECT_FLOAT_EQ(p->quad[1].x, c.right);
        EXPECT_FLOAT_EQ(p->uv.width, c.uvWidth);
    }
}

TEST_F(DrawListTest, VectorSpriteBecomesOnePrimitivePerShapeInsideItsQuad) {
    AddCamera("Cam", 0);
    Sprite s;
    s.id("knob");
    // 2 x 1 units at 72 pixels a unit is 144 x 72 on screen, centred on 640, 360. Spread over 20 x
    // 10 sprite pixels that is 7.2 screen pixels for each, the factor behind the sizes below.
    s.size = {2, 1};
    s.pixelsPerUnit = 10;  // 20 x 10 sprite pixels
    SpriteShape box;
    box.kind = ShapeKind::Rect;
    box.rect = {0, 0, 10, 10};
    box.fill = {1, 0, 0, 1};
    SpriteShape dot;
    dot.kind = ShapeKind::Ellipse;
    dot.rect = {10, 0, 10, 10};
    dot.outlineWidth = 1;
    SpriteShape label;
    label.kind = ShapeKind::Text;
    label.rect = {0, 0, 20, 10};
    label.text = "Hi";
    label.fontSize = 5;
    SpriteShape stroke;
    stroke.kind = ShapeKind::Line;
    stroke.points = {{0, 0}, {20, 10}};
    s.shapes = {box, dot, label, stroke};
    s.OnLoaded();
    // The renderer's alpha multiplies into the shapes' colours: the box's red comes out with alpha
    // 0.5.
    AddSprite("S", &s)->color = {1, 1, 1, 0.5f};
    Frame();
    const DrawList& list = DrawList::Current();
    // The camera's clear and then one primitive per shape, in the order of s.shapes.
    ASSERT_EQ(list.size(), 5u);
    const DrawPrimitive& rect = list.primitives()[1];
    EXPECT_EQ(rect.kind, DrawKind::Shape);
    EXPECT_EQ(rect.shape, ShapeKind::Rect);
    ASSERT_EQ(rect.pointCount, 4u);
    // The sprite spans (568, 324)..(712, 396); its left half is the box.
    EXPECT_TRUE(Near(list.Points(rect)[0], Vector2{568, 324}));
    EXPECT_TRUE(Near(list.Points(rect)[2], Vector2{640, 396}));
    EXPECT_EQ(rect.fill, (Color{1, 0, 0, 0.5f}));
    const DrawPrimitive& ellipse = list.primitives()[2];
    EXPECT_EQ(ellipse.shape, ShapeKind::Ellipse);
    EXPECT_GE(ellipse.pointCount, 16u);
    EXPECT_FLOAT_EQ(ellipse.outlineWidth, 7.2f);  // 1 sprite pixel is 7.2 screen pixels
    const DrawPrimitive& text = list.primitives()[3];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(list.Text(text), "Hi");
    // 5 sprite pixels x 7.2; the text's box is the whole sprite, 20 x 7.2 = 144 by 10 x 7.2 = 72.
    EXPECT_FLOAT_EQ(text.fontSize, 36);
    EXPECT_TRUE(Near(text.rect, Rect{568, 324, 144, 72}));
    const DrawPrimitive& line = list.primitives()[4];
    EXPECT_EQ(line.kind, DrawKind::Line);
    EXPECT_FLOAT_EQ(line.outlineWidth, 7.2f);  // 1 pixel wide when no width is given
}

TEST_F(DrawListTest, LineRendererProjectsItsPointsAndWidth) {
    AddCamera("Cam", 0);
    GameObject* g = SceneManager::CreateGameObject("Path");
    g->transform().position({1, 0, 0});
    auto* l = g->AddComponent<LineRenderer>();
    l->points = {{0, 0, 0}, {1, 1, 0}};
    l->width = 0.5f;
    // Closing the line sets a flag and adds no point: the count stays at 2.
    l->loop = true;
    Frame();
    const DrawPrimitive* p = First(DrawKind::Line);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->pointCount, 2u);
    // The points are in world space unless told otherwise, so the object at x 1 does not shift
    // them: 640 + 72 = 712. The width of 0.5 units is 36 pixels.
    EXPECT_TRUE(Near(DrawList::Current().Points(*p)[1], Vector2{712, 432}));
    EXPECT_FLOAT_EQ(p->outlineWidth, 36);
    EXPECT_TRUE(p->closed);

    l->useWorldSpace = false;  // now relative to the object at x = 1
    Frame();
    p = First(DrawKind::Line);
    EXPECT_TRUE(Near(DrawList::Current().Points(*p)[1], Vector2{784, 432}));
}

TEST_F(DrawListTest, DumpIsOneFixedLinePerPrimitiveAndStableAcrossFrames) {
    Camera* cam = AddCamera("Main Camera", 0);
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    Sprite* quad = Quad();
    // Centred at 640 - 72 = 568 and 72 wide, the door spans 532 to 604 in the dump.
    AddSprite("Door", quad, "Default", 3)->transform().position({-1, 0, 0});
    GameObject* canvasObject = SceneManager::CreateGameObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingLayerName = "global_ui";
    canvas->sortingOrder = 10000;
    GameObject* label = SceneManager::CreateGameObject("Label");
    label->transform().SetParent(&canvasObject->transform(), false);
    auto* rt = label->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 50};
    auto* text = label->AddComponent<Text>();
    // The dump writes the line break as \n within quotes, so that one primitive stays one line.
    text->text = "All data will be delete!\nAre you sure?";
    text->color = {1, 1, 1, 3};
    Frame();
    std::string first = DrawList::Current().Dump();
    Frame();
    EXPECT_EQ(DrawList::Current().Dump(), first);
    EXPECT_EQ(first,
              "clear \"Main Camera\" Default/0 rect=(0.00,0.00,1280.00,720.00) color=(0.10,0.20,0.30,1.00)\n"
              "sprite \"Door\" Default/3 sprite=quad quad=(532.00,324.00 604.00,324.00 604.00,396.00 "
              "532.00,396.00) uv=(0.00,0.00,1.00,1.00) color=(1.00,1.00,1.00,1.00) fill=1.00\n"
              "text \"Label\" global_ui/10000 \"All data will be delete!\\nAre you sure?\" size=24.00 "
              "rect=(540.00,335.00,200.00,50.00) align=UpperLeft color=(1.00,1.00,1.00,1.00)\n");
    // Given an object, the dump keeps to what is drawn by it and its children; here that is the
    // label alone.
    EXPECT_EQ(DrawList::Current().Dump(canvasObject),
              "text \"Label\" global_ui/10000 \"All data will be delete!\\nAre you sure?\" size=24.00 "
              "rect=(540.00,335.00,200.00,50.00) align=UpperLeft color=(1.00,1.00,1.00,1.00)\n");
}

TEST_F(DrawListTest, SortingLayersComeFromSettingsInTheirOrder) {
    // The array gives the drawing order, so Back's 500 is below Default's 99 and Front's 0 is on
    // top.
    Settings::Override("sortingLayers", nlohmann::json::array({"Back", "Default", "Front", "global_ui"}));
    AddCamera("Cam", 0);
    Sprite* quad = Quad();
    AddSprite("F", quad, "Front");
    AddSprite("D", quad, "Default", 99);
    AddSprite("B", quad, "Back", 500);
    Frame();
    EXPECT_EQ(Names(DrawKind::Sprite), (std::vector<std::string>{"B", "D", "F"}));
}

}  // namespace

TEST_F(DrawListTest, ARoundShapeReshapedAfterItWasDrawnIsDrawnInItsNewShape) {
    AddCamera("Cam", 0);
    Sprite s;
    s.id("dot");
    s.size = {2, 1};
    s.pixelsPerUnit = 10;
    SpriteShape dot;
    dot.kind = ShapeKind::Ellipse;
    dot.rect = {10, 0, 10, 10};
    s.shapes = {dot};
    s.OnLoaded();
    AddSprite("S", &s);
    Frame();
    // Reads the list at the time of the call, so it can be used again after each Build. The start
    // values lie far outside the screen, so the first point replaces both.
    auto bounds = [] {
        const DrawList& list = DrawList::Current();
        const DrawPrimitive& p = list.primitives()[1];
        float x0 = 1e9f, x1 = -1e9f;
        for (uint32_t i = 0; i < p.pointCount; ++i) {
            x0 = std::min(x0, list.Points(p)[i].x);
            x1 = std::max(x1, list.Points(p)[i].x);
        }
        return std::pair{x0, x1};
    };
    // The sprite spans x 568..712: the ellipse its right half.
    EXPECT_NEAR(bounds().first, 640, 0.01);
    EXPECT_NEAR(bounds().second, 712, 0.01);
    // The last two cases differ in nothing but the radius and have the same bounds, so the bounds
    // cannot tell a stale outline from a new one; the check of the first corner point does.
    const struct {
        ShapeKind kind;
        Rect rect;
        float radius;
        float left, right;
    } cases[] = {
        {ShapeKind::Ellipse, {0, 0, 20, 10}, 0, 568, 712},
        {ShapeKind::RoundedRect, {0, 0, 10, 10}, 2, 568, 640},
        {ShapeKind::RoundedRect, {0, 0, 10, 10}, 4, 568, 640},
    };
    for (const auto& c : cases) {
        // The shape is changed in place, with no second OnLoaded, so points kept for the earlier
        // outline must not be used for it.
        s.shapes[0].kind = c.kind;
        s.shapes[0].rect = c.rect;
        s.shapes[0].radius = c.radius;
        WorldDrawPass::Reset();  // the world pass would keep the primitive: draw the sprite again
        DrawList::Build();
        EXPECT_EQ(DrawList::Current().primitives()[1].shape, c.kind);
        EXPECT_NEAR(bounds().first, c.left, 0.01);
        EXPECT_NEAR(bounds().second, c.right, 0.01);
        // The first corner point starts the bottom-right arc: the radius in from the right.
        if (c.kind == ShapeKind::RoundedRect) {
            // Radius 2 gives 568 + 8 x 7.2 = 625.6 and radius 4 gives 568 + 6 x 7.2 = 611.2.
            const DrawPrimitive& p = DrawList::Current().primitives()[1];
            EXPECT_NEAR(DrawList::Current().Points(p)[0].x, 568 + (10 - c.radius) * 7.2f, 0.01);
        }
    }
}
