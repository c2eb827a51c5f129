// 2D collider shapes in world space (offset, rotation, scale, parents) for point probes and rays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using engine::Collider2D;
using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class ColliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }
};

struct Pose {
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
};

struct OverlapCase {
    const char* name;
    std::function<Collider2D*(GameObject*)> shape;
    Pose pose;
    Pose parent;  // identity: no parent
    Vector2 point;
    bool inside;
};

Collider2D* Box(GameObject* go, Vector2 size, Vector2 offset = {}) {
    auto* b = go->AddComponent<engine::BoxCollider2D>();
    b->size = size;
    b->offset = offset;
    return b;
}
Collider2D* Circle(GameObject* go, float r) {
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->radius = r;
    return c;
}
// An L: the square (0,0)-(2,2) without its top-right quarter.
Collider2D* Ell(GameObject* go) {
    auto* p = go->AddComponent<engine::PolygonCollider2D>();
    p->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    return p;
}

class ColliderOverlap : public ColliderTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ColliderOverlap, FollowsTheWorldTransform) {
    const OverlapCase& c = GetParam();
    GameObject* go = engine::SceneManager::CreateGameObject("shape");
    const Pose identity;
    if (c.parent.position != identity.position || c.parent.rotation != 0 ||
        c.parent.scale != identity.scale) {
        GameObject* parent = engine::SceneManager::CreateGameObject("parent");
        parent->transform().localPosition(c.parent.position);
        parent->transform().localRotationZ(c.parent.rotation);
        parent->transform().localScale(c.parent.scale);
        go->SetParent(parent, false);
    }
    go->transform().localPosition(c.pose.position);
    go->transform().localRotationZ(c.pose.rotation);
    go->transform().localScale(c.pose.scale);
    Collider2D* col = c.shape(go);
    EXPECT_EQ(col->OverlapPoint(c.point), c.inside);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(c.point) == col, c.inside);
}

const auto kBox2x1 = [](GameObject* g) { return Box(g, {2, 1}); };
const OverlapCase kOverlaps[] = {
    {"BoxInside", kBox2x1, {}, {}, {0.9f, 0.4f}, true},
    {"BoxEdgeCounts", kBox2x1, {}, {}, {1.0f, 0.5f}, true},
    {"BoxOutside", kBox2x1, {}, {}, {1.1f, 0}, false},
    {"BoxMoved", kBox2x1, {{5, 5, 3}}, {}, {5.9f, 5.4f}, true},
    {"BoxRotatedQuarterTurnStandsUp", kBox2x1, {{}, 90}, {}, {0, 0.9f}, true},
    {"BoxRotatedQuarterTurnIsNarrow", kBox2x1, {{}, 90}, {}, {0.9f, 0}, false},
    {"BoxRotatedEighthTurnCornerPoint", kBox2x1, {{}, 45}, {}, {0.6f, 0.6f}, true},
    {"BoxScaledWider", kBox2x1, {{}, 0, {2, 1, 1}}, {}, {1.9f, 0}, true},
    {"BoxScaledFlatter", kBox2x1, {{}, 0, {1, 0.5f, 1}}, {}, {0, 0.3f}, false},
    {"BoxMirroredByNegativeScale",
     [](GameObject* g) {
         return Box(g, {1, 1}, {2, 0});
     },
     {{}, 0, {-1, 1, 1}},
     {},
     {-2, 0},
     true},
    {"BoxOffsetIsInLocalUnits",
     [](GameObject* g) {
         return Box(g, {1, 1}, {1, 0});
     },
     {{}, 0, {3, 1, 1}},
     {},
     {3.2f, 0},
     true},
    {"BoxOffsetLeavesTheOrigin",
     [](GameObject* g) {
         return Box(g, {1, 1}, {1, 0});
     },
     {},
     {},
     {0, 0},
     false},
    {"NegativeSizeReadsAsItsMagnitude",
     [](GameObject* g) {
         return Box(g, {-2, -2});
     },
     {},
     {},
     {0.5f, 0.5f},
     true},
    {"BoxUnderRotatedScaledParent", kBox2x1, {{2, 0, 0}}, {{10, 0, 0}, 90, {2, 2, 1}}, {10, 4.5f}, true},
    {"BoxUnderRotatedScaledParentOffToTheSide",
     kBox2x1,
     {{2, 0, 0}},
     {{10, 0, 0}, 90, {2, 2, 1}},
     {14, 0},
     false},
    {"FlattenedToNothingIsNeverHit", kBox2x1, {{}, 0, {0, 1, 1}}, {}, {0, 0}, false},
    {"CircleInside", [](GameObject* g) { return Circle(g, 1); }, {}, {}, {0.7f, 0.7f}, true},
    {"CircleCornerOutside", [](GameObject* g) { return Circle(g, 1); }, {}, {}, {0.75f, 0.75f}, false},
    {"CircleStretchedIsAnEllipseAlongX",
     [](GameObject* g) { return Circle(g, 1); },
     {{}, 0, {2, 1, 1}},
     {},
     {1.9f, 0},
     true},
    {"CircleStretchedIsAnEllipseNotAlongY",
     [](GameObject* g) { return Circle(g, 1); },
     {{}, 0, {2, 1, 1}},
     {},
     {0, 1.1f},
     false},
    {"PolygonArm", Ell, {}, {}, {0.5f, 1.5f}, true},
    {"PolygonNotchIsEmpty", Ell, {}, {}, {1.5f, 1.5f}, false},
    {"PolygonRotatedHalfTurn", Ell, {{}, 180}, {}, {-1.5f, -0.5f}, true},
    {"PolygonInnerCornerOnOutline", Ell, {}, {}, {1, 1}, true},
    {"PolygonOfTwoPointsIsNeverHit",
     [](GameObject* g) {
         auto* p = g->AddComponent<engine::PolygonCollider2D>();
         p->points = {{-1, -1}, {1, 1}};
         return p;
     },
     {},
     {},
     {0, 0},
     false},
};
INSTANTIATE_TEST_SUITE_P(Shapes, ColliderOverlap, ::testing::ValuesIn(kOverlaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, ProbesSkipDisabledCollidersAndInactiveObjects) {
    GameObject* a = engine::SceneManager::CreateGameObject("a");
    Collider2D* off = Box(a, {1, 1});
    off->enabled(false);
    GameObject* b = engine::SceneManager::CreateGameObject("b");
    Box(b, {1, 1});
    b->SetActive(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {}));
    EXPECT_TRUE(off->OverlapPoint({0, 0}));  // the shape test itself does not look at the flags
}

TEST_F(ColliderTest, RayHitsTheNearestShapeItEnters) {
    GameObject* far = engine::SceneManager::CreateGameObject("far");
    far->transform().position({10, 0, 0});
    Box(far, {2, 2});
    GameObject* near = engine::SceneManager::CreateGameObject("near");
    near->transform().position({5, 0, 0});
    near->transform().localScale({2, 2, 1});
    Circle(near, 0.5f);  // radius 1 in the world

    engine::RaycastHit2D hit = engine::Physics2D::Raycast({0, 0}, {3, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4, 1e-4f);

    EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));  // too short
    EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {-1, 0}));       // behind
    hit = engine::Physics2D::Raycast({0, 5}, {1, -0.4f});            // from above onto the far box's lid
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), far);
    EXPECT_NEAR(hit.point.x, 10, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
}

TEST_F(ColliderTest, ZeroLengthRayProbesThePoint) {
    GameObject* a = engine::SceneManager::CreateGameObject("a");
    Box(a, {1, 1});
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({0.2f, 0.2f}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), a);
    EXPECT_EQ(hit.point, Vector2(0.2f, 0.2f));
    EXPECT_FALSE(engine::Physics2D::Raycast({3, 3}, {0, 0}));
}

TEST_F(ColliderTest, BoundsEncloseTheTurnedShape) {
    GameObject* a = engine::SceneManager::CreateGameObject("a");
    a->transform().position({4, 1, 0});
    a->transform().localRotationZ(90);
    Collider2D* box = Box(a, {2, 1}, {1, 0});
    engine::Rect r = box->bounds();
    EXPECT_NEAR(r.center().x, 4, 1e-4f);
    EXPECT_NEAR(r.center().y, 2, 1e-4f);
    EXPECT_NEAR(r.width, 1, 1e-4f);
    EXPECT_NEAR(r.height, 2, 1e-4f);
}

}  // namespace
