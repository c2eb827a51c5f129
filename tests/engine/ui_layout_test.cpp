// UI layout: RectTransform rects for anchor and pivot cases, offsets, transform scale and position, canvas
// scaling to the screen, and screenRect from anywhere in a tree.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(Rect got, Rect want) {
    // The tolerance is absolute, a thousandth of a unit on each of the four numbers. A NaN fails
    // the comparison and so counts as not near.
    bool ok = std::fabs(got.x - want.x) < 1e-3f && std::fabs(got.y - want.y) < 1e-3f &&
              std::fabs(got.width - want.width) < 1e-3f && std::fabs(got.height - want.height) < 1e-3f;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ", " << got.width << ", " << got.height << ") is not ("
           << want.x << ", " << want.y << ", " << want.width << ", " << want.height << ")";
}

// For tests that need objects in a scene; the RectTransformRect tests do without it and call
// RectIn on a RectTransform of their own.
class UILayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
    }
    // Some tests set another screen size while others count on 1280 x 720, so a size must not
    // outlive its test.
    void TearDown() override { Engine::Reset(); }

    // The default anchors and pivot sit at the centre, which the tests that set none rely on.
    static RectTransform* Child(GameObject* parent, const char* name) {
        GameObject* g = SceneManager::CreateGameObject(name);
        g->transform().SetParent(&parent->transform(), false);
        return g->AddComponent<RectTransform>();
    }
};

TEST(RectTransformRect, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    // Off the origin, so that a lost parent offset shows up. Its centre is (300, 150) and, with y
    // upwards, its top-left corner is (100, 250).
    const Rect parent{100, 50, 400, 200};
    // The size is the anchors' span plus scale times sizeDelta, and the pivot point sits at the
    // pivot's fraction of that span plus scale times anchoredPosition. For the 10 unit margin: 400
    // - 20 = 380 wide, pivot at x = 300, so the left edge is 300 - 380 / 2 = 110.
    const struct {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float scale;
        Rect expected;
    } cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         1,
         {250, 130, 100, 40}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 40},
         1,
         {260, 110, 100, 40}},
        {"pivot bottom-left sits on the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 40},
         1,
         {300, 150, 100, 40}},
        {"pivot top-right hangs below-left of the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 1},
         {0, 0},
         {100, 40},
         1,
         {200, 110, 100, 40}},
        {"anchored to the top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, 1, {105, 225, 50, 20}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {100, 50, 400, 200}},
        {"stretched with a 10 unit margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         1,
         {110, 60, 380, 180}},
        {"stretched horizontally, fixed height at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 30},
         1,
         {100, 50, 400, 30}},
        {"canvas units scale offsets and sizes",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 40},
         2,
         {220, 110, 200, 80}},
        {"canvas units do not scale the anchors' span",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, 0},
         2,
         {120, 50, 360, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        // The scale multiplies anchoredPosition and sizeDelta but not the parent rect, which is
        // already in pixels: the last row is 400 - 2 * 20 = 360 wide.
        EXPECT_TRUE(Near(rt.RectIn(parent, c.scale), c.expected));
    }
}

TEST(RectTransformRect, OffsetsReadAndWriteTheCornersAgainstTheAnchors) {
    RectTransform rt;
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.25f, 0.5f};
    rt.anchoredPosition = {3, 4};
    rt.sizeDelta = {8, 2};
    // offsetMin is anchoredPosition - sizeDelta * pivot: 3 - 8 * 0.25 = 1 and 4 - 2 * 0.5 = 3.
    // offsetMax adds the rest of the size instead: 3 + 8 * 0.75 = 9 and 4 + 2 * 0.5 = 5.
    EXPECT_EQ(rt.offsetMin(), (Vector2{1, 3}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{9, 5}));
    // The safe-area fit: anchors from the safe rect, both offsets zero, the rect is exactly the anchors.
    rt.anchorMin = {0, 80.f / 2400};
    rt.anchorMax = {1, 2280.f / 2400};
    // Each setter moves one corner and must leave the other where it is, which is why both are
    // read back after the second write.
    rt.offsetMin({0, 0});
    rt.offsetMax({0, 0});
    EXPECT_EQ(rt.offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{0, 0}));
    EXPECT_TRUE(Near(rt.RectIn({0, 0, 1080, 2400}, 1), Rect{0, 80, 1080, 2200}));
}

TEST_F(UILayoutTest, CanvasScaleMatchesHeightOrBlendsWidthAndHeight) {
    GameObject* g = SceneManager::CreateGameObject("Canvas");
    auto* canvas = g->AddComponent<Canvas>();
    // A match of 0 takes the width ratio alone and 1 the height ratio alone. In between the ratios
    // blend as powers: in the last row 1280 / 640 = 2 and 720 / 1440 = 0.5, and the square root of
    // 2 * 0.5 is 1, where a plain average would give 1.25.
    const struct {
        int w, h;
        Vector2 reference;
        float match;
        float expected;
    } cases[] = {
        {1280, 720, {0, 0}, 1, 1},              // no reference: a unit is a pixel
        {1280, 720, {1920, 1080}, 1, 2.f / 3},  // height only
        {2560, 720, {1920, 1080}, 1, 2.f / 3},  // width does not matter when matching height
        {1280, 720, {640, 720}, 0, 2},          // width only
        {1280, 720, {640, 1440}, 0.5f, 1},      // geometric mean of 2 and 0.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen::SetSize(c.w, c.h);
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
    }
}

TEST_F(UILayoutTest, ScreenRectFollowsTheCanvasScaleAndNestedParents) {
    Screen::SetSize(1920, 1080);
    GameObject* g = SceneManager::CreateGameObject("Canvas");
    g->AddComponent<Canvas>()->referenceResolution = {1280, 720};  // 1.5 pixels a unit
    RectTransform* panel = Child(g, "Panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {0, 0};
    panel->pivot = {0, 0};
    panel->anchoredPosition = {100, 100};
    panel->sizeDelta = {200, 100};
    RectTransform* button = Child(panel->gameObject(), "Button");
    // Pinned by its own top-right corner to the panel's, at (450, 300) in pixels; 20 x 10 units
    // are 30 x 15 pixels, so it starts at (420, 285).
    button->anchorMin = {1, 1};
    button->anchorMax = {1, 1};
    button->pivot = {1, 1};
    button->sizeDelta = {20, 10};
    EXPECT_TRUE(Near(panel->screenRect(), Rect{150, 150, 300, 150}));
    EXPECT_TRUE(Near(button->screenRect(), Rect{420, 285, 30, 15}));
    button->gameObject()->SetActive(false);  // layout does not depend on being shown
    EXPECT_TRUE(Near(button->screenRect(), Rect{420, 285, 30, 15}));
}

TEST_F(UILayoutTest, TransformScalesAboutThePivotAndMovesInCanvasUnits) {
    GameObject* g = SceneManager::CreateGameObject("Canvas");
    g->AddComponent<Canvas>();
    RectTransform* popup = Child(g, "Popup");
    // Centred on (640, 360) by the default anchors, so at full scale it starts at (540, 310).
    popup->sizeDelta = {200, 100};
    RectTransform* inner = Child(popup->gameObject(), "Inner");
    inner->anchorMin = {0, 0};
    inner->anchorMax = {0, 0};
    inner->pivot = {0, 0};
    inner->sizeDelta = {20, 20};
    popup->transform().localScale({0.5f, 0.5f, 1});  // a popup growing in
    EXPECT_TRUE(Near(popup->screenRect(), Rect{590, 335, 100, 50}));
    // Inner takes on the popup's scale: its 20 units become 10 pixels, still in the popup's
    // corner.
    EXPECT_TRUE(Near(inner->screenRect(), Rect{590, 335, 10, 10}));
    popup->transform().localScale({1, 1, 1});
    // Added to the anchored placement, not used instead of it: (540, 310) becomes (550, 305), and
    // the child moves along.
    popup->transform().localPosition({10, -5, 0});
    EXPECT_TRUE(Near(popup->screenRect(), Rect{550, 305, 200, 100}));
    EXPECT_TRUE(Near(inner->screenRect(), Rect{550, 305, 20, 20}));
}

TEST_F(UILayoutTest, ObjectsWithoutRectTransformFillTheirParent) {
    GameObject* g = SceneManager::CreateGameObject("Canvas");
    g->AddComponent<Canvas>();
    RectTransform* panel = Child(g, "Panel");
    panel->sizeDelta = {300, 200};
    // Plain has no RectTransform and passes the panel's rect on unchanged, so leaf stretches over
    // the panel, from 640 - 150 = 490 and 360 - 100 = 260.
    GameObject* plain = SceneManager::CreateGameObject("Plain");
    plain->transform().SetParent(&panel->transform(), false);
    RectTransform* leaf = Child(plain, "Leaf");
    leaf->anchorMin = {0, 0};
    leaf->anchorMax = {1, 1};
    leaf->sizeDelta = {0, 0};
    EXPECT_TRUE(Near(leaf->screenRect(), Rect{490, 260, 300, 200}));
}

TEST_F(UILayoutTest, GridPlacesActiveChildrenInCellsRowByRow) {
    GameObject* g = SceneManager::CreateGameObject("Canvas");
    g->AddComponent<Canvas>();
    RectTransform* board = Child(g, "Board");
    board->anchorMin = {0, 0};
    board->anchorMax = {0, 0};
    board->pivot = {0, 0};
    board->sizeDelta = {240, 300};  // (0, 0)..(240, 300)
    auto* grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    grid->paddingLeft = 20;
    grid->paddingTop = 10;
    std::vector<RectTransform*> slots;
    for (const char* n : {"S0", "S1", "S2", "S3", "S4"}) slots.push_back(Child(board->gameObject(), n));
    slots[1]->gameObject()->SetActive(false);  // a hidden slot leaves no gap
    // Columns fit the width: 20 + 3 * 50 + 2 * 10 = 190 <= 240; a fourth would need 250.
    EXPECT_EQ(grid->Columns(Rect{0, 0, 240, 300}, 1), 3);
    // Cells fill from the top-left with y upwards: the first row's lower edge is 300 - 10 - 40 =
    // 250 and the next is 40 + 5 lower, at 205. With S1 hidden, S2 and S3 move up to x = 80 and
    // 140, and S4 opens the second row.
    const struct {
        int slot;
        Rect expected;
    } cases[] = {
        {0, {20, 250, 50, 40}}, {2, {80, 250, 50, 40}}, {3, {140, 250, 50, 40}}, {4, {20, 205, 50, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_TRUE(Near(slots[static_cast<size_t>(c.slot)]->screenRect(), c.expected));
    }
    grid->constraintCount = 1;  // one column: a list
    // S4 is the fourth active child, so three row steps of 45 below 250 give 115.
    EXPECT_TRUE(Near(slots[4]->screenRect(), Rect{20, 115, 50, 40}));
}

}  // namespace
