// World draw order over many renderers whose layers and orders differ in every byte of the sort key:
// sprites and lines interleaved, ties kept in hierarchy order, the same order again on the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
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

using namespace engine;

namespace {

// Each test starts from a reset engine with four sorting layers and a scene whose one camera is
// made before the renderers. A test adds its objects, steps a headless frame so that the draw list
// is filled, then compares what WorldNames reads from it.
class DrawOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Settings::Override("sortingLayers", nlohmann::json::array({"Back", "Default", "Front", "global_ui"}));
        SceneManager::EmptyScene("Test");
        SceneManager::CreateGameObject("Camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        // SetUp overrides the layer list, so the settings are reset here as well and the next test
        // does not inherit it.
        Engine::Reset();
        Settings::Reset();
    }

    // Walks the current draw list in its own order and keeps sprite and line primitives, so a test
    // can compare plain names. Names are copied into strings, so a result does not depend on the
    // list of a later frame. Call it after a step.
    static std::vector<std::string> WorldNames() {
        std::vector<std::string> out;
        const DrawList& list = DrawList::Current();
        for (const auto& p : list.primitives())
            if (p.kind == DrawKind::Sprite || p.kind == DrawKind::Line) out.emplace_back(list.Name(p));
        return out;
    }
};

// 80 renderers cycle through 16 orders, so each order occurs five times, while the layer slot
// moves on after three objects. R12 and R13, for instance, both get order 3 in global_ui; R13 is a
// child of the group and R12 a root, so R13 must be drawn first.
TEST_F(DrawOrderTest, OrdersSpanningEveryKeyByteSortLikeAComparisonSortAndStayStable) {
    // Orders that differ only in a high byte, straddle zero, or sit at the ends of the range.
    const int orders[] = {0,       -1,      1,       255,        256, -256, 65536, -65537,
                          INT_MAX, INT_MIN, 1 << 24, -(1 << 24), 3,   3,    -1,    70000};
    const char* layers[] = {"Default", "Front", "Back", "Default", "global_ui"};
    SpriteImage px;
    px.width = px.height = 1;
    px.rgba = {255, 255, 255, 255};
    Sprite* quad = Sprite::CreateFromPixels("quad", px, 10);

    struct Expected {
        int layer;
        int order;
        int index;
        std::string name;
    };
    std::vector<Expected> expected;
    GameObject* group = SceneManager::CreateGameObject("Group");
    for (int i = 0; i < 80; ++i) {
        const int order = orders[i % std::size(orders)];
        const int layer = (i / 3) % static_cast<int>(std::size(layers));
        const std::string name = "R" + std::to_string(i);
        GameObject* g = SceneManager::CreateGameObject(name);
        // Half the objects sit one level down, so hierarchy order is not creation order alone.
        if (i % 2) g->transform().SetParent(&group->transform(), false);
        g->transform().position({static_cast<float>(i % 9) - 4, static_cast<float>(i % 5) - 2, 0});
        if (i % 4 == 0) {
            auto* l = g->AddComponent<LineRenderer>();
            l->SetPositions({{-0.1f, 0, 0}, {0.1f, 0, 0}});
            l->useWorldSpace = false;
            l->sortingLayerName = layers[layer];
            l->sortingOrder = order;
        } else {
            auto* r = g->AddComponent<SpriteRenderer>();
            r->sprite = quad;
            r->sortingLayerName = layers[layer];
            r->sortingOrder = order;
        }
        expected.push_back({layer, order, i, name});
    }
    // Hierarchy order: the group (made first) with its children, then the other roots in creation order.
    auto hierarchyRank = [&](const Expected& e) { return e.index % 2 ? e.index : 1000 + e.index; };
    // Ranks by name because Default fills slots 0 and 3, which must compare equal. The numbers
    // follow the layer list set in SetUp, so change both together.
    auto layerRank = [&](int layer) {
        const std::string name = layers[layer];
        return name == "Back" ? 0 : name == "Default" ? 1 : name == "Front" ? 2 : 3;
    };
    // std::sort is not stable, so the last comparison has to settle ties: children rank 1 to 79
    // and roots 1000 to 1078, with no two alike.
    std::sort(expected.begin(), expected.end(), [&](const Expected& a, const Expected& b) {
        if (layerRank(a.layer) != layerRank(b.layer)) return layerRank(a.layer) < layerRank(b.layer);
        if (a.order != b.order) return a.order < b.order;
        return hierarchyRank(a) < hierarchyRank(b);
    });
    std::vector<std::string> want;
    for (const auto& e : expected) want.push_back(e.name);

    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(WorldNames(), want);
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(WorldNames(), want) << "the second frame reuses the sort buffers";
}

// The subclass adds no members; the point is that a renderer added under a derived type still
// reaches the draw list. Derived is made second but has the lower order, 1 against 2, so plain
// creation order would fail here.
TEST_F(DrawOrderTest, SubclassOfSpriteRendererIsDrawnLikeOne) {
    struct TintedRenderer : SpriteRenderer {};
    SpriteImage px;
    px.width = px.height = 1;
    px.rgba = {255, 255, 255, 255};
    Sprite* quad = Sprite::CreateFromPixels("quad", px, 10);
    auto* plain = SceneManager::CreateGameObject("Plain")->AddComponent<SpriteRenderer>();
    plain->sprite = quad;
    plain->sortingOrder = 2;
    auto* derived = SceneManager::CreateGameObject("Derived")->AddComponent<TintedRenderer>();
    derived->sprite = quad;
    derived->sortingOrder = 1;
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(WorldNames(), (std::vector<std::string>{"Derived", "Plain"}));
}

}  // namespace
