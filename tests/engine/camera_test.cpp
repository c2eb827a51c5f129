// Orthographic camera: screen/world conversion for several sizes and aspects, viewports, main and ordering.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content_fixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::Rect;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

// Engine state is global, so it is reset on both sides of a test: Camera::main() and
// Camera::allCameras() search it, and a camera left over from another test would change their
// answers. The empty scene has to follow the reset, because Make creates its objects through
// SceneManager.
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }
    // Returns a pointer the test must not delete. It stays usable only until the engine is reset
    // in TearDown.
    static Camera* Make(const std::string& name, float depth = 0, Vector3 pos = {}) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->transform().position(pos);
        auto* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
};

// The tolerance is absolute and is used for world units and pixels alike, so it also absorbs the
// rounding of a trip through both conversions.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct ViewCase {
    int width, height;
    float size;
    Rect viewport;
    Vector3 position;
};

class CameraView : public CameraTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraView, MapsViewEdgesToViewportEdgesAndRoundTrips) {
    const ViewCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Camera* cam = Make("cam", 0, c.position);
    cam->orthographicSize = c.size;
    cam->rect = c.viewport;
    Rect px = cam->pixelRect();
    // Taken from the viewport in pixels, not from the screen. The two agree for a full viewport; a
    // narrower one would stretch the picture if the screen's aspect were used.
    float aspect = px.width / px.height;
    EXPECT_FLOAT_EQ(cam->aspect(), aspect);

    // The viewport's corners are the view's corners: half-height = size, half-width = size * aspect.
    ExpectNear(cam->ScreenToWorldPoint({px.x, px.y, 0}),
               {c.position.x - c.size * aspect, c.position.y - c.size, c.position.z});
    // A screen point's z is a distance from the camera, so 10 here lands at the camera's z plus
    // 10. For the 1024x768 row the aspect is 4/3 and the half-width 6.5 * 4/3 = 8.667, which puts
    // the corners at x -5.667 and 11.667 and at y -8.5 and 4.5.
    ExpectNear(cam->ScreenToWorldPoint({px.x + px.width, px.y + px.height, 10}),
               {c.position.x + c.size * aspect, c.position.y + c.size, c.position.z + 10});
    // The camera's own position falls in the middle of its viewport at distance 0, wherever the
    // viewport lies on the screen.
    ExpectNear(cam->WorldToScreenPoint(c.position), {px.center().x, px.center().y, 0});

    // In the last row of kViews the viewport starts at pixel (640, 180), so the first two points
    // lie outside it. They must still survive the round trip, which means the conversions may not
    // clamp to the viewport.
    for (Vector3 s :
         {Vector3{0, 0, 0}, Vector3{17.5f, 3.25f, 1}, Vector3{px.x + px.width * 0.3f, px.y + 1, 0}}) {
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s);
    }
}

// Columns are width, height, orthographic size, viewport and position. The viewport is given in
// fractions of the screen: {0.5, 0.25, 0.5, 0.5} of 1280x720 is 640x360 pixels starting at (640,
// 180).
const ViewCase kViews[] = {
    {1280, 720, 5, {0, 0, 1, 1}, {0, 0, -10}},             // 16:9
    {1024, 768, 6.5f, {0, 0, 1, 1}, {3, -2, -10}},         // 4:3, moved
    {2520, 1080, 5, {0, 0, 1, 1}, {0, 0, 0}},              // 21:9
    {720, 1280, 3, {0, 0, 1, 1}, {-4, 8, 0}},              // portrait
    {1280, 720, 2, {0.5f, 0.25f, 0.5f, 0.5f}, {1, 1, 0}},  // a quarter of the screen
};
INSTANTIATE_TEST_SUITE_P(SizesAndAspects, CameraView, ::testing::ValuesIn(kViews));

TEST_F(CameraTest, ViewportOffTheScreenIsCutToTheScreen) {
    Camera* cam = Make("cam");
    cam->rect = Rect{0.5f, -0.5f, 1, 1};  // hangs off the right and bottom
    // No size is set here, so the numbers rest on a 1280x720 screen. Uncut, the viewport spans x
    // 640 to 1920 and y -360 to 360; cutting it to the screen leaves 640 to 1280 and 0 to 360.
    EXPECT_EQ(cam->pixelRect(), (Rect{640, 0, 640, 360}));
    EXPECT_TRUE(cam->ViewContainsScreenPoint({700, 10}));
    EXPECT_FALSE(cam->ViewContainsScreenPoint({600, 10}));
    EXPECT_FALSE(cam->ViewContainsScreenPoint({700, 400}));
}

TEST_F(CameraTest, EmptyViewportGivesFiniteNumbersAndContainsNothing) {
    Camera* cam = Make("cam", 0, {2, 3, 0});
    // The width is zero but the height is not, so a plain width / height would be 0 and squash the
    // view to a line. The expected aspect of 1 is a stand-by value that keeps the conversions
    // finite.
    cam->rect = Rect{0.2f, 0.2f, 0, 0.5f};
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
    Vector3 w = cam->ScreenToWorldPoint({100, 100, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    // This point is on the empty viewport's left edge (0.2 * 1280 = 256) and within its height
    // (144 to 504), so a test that counted both edges as inside would wrongly accept it.
    EXPECT_FALSE(cam->ViewContainsScreenPoint({256, 200}));
}

// The two cameras at depth -1 tie and keep their order in the scene. A disabled component and an
// inactive object are separate reasons for being left out, so there is one camera for each.
TEST_F(CameraTest, AllCamerasAreEnabledActiveOnesByDepthThenHierarchy) {
    Camera* high = Make("high", 2);
    Camera* lowFirst = Make("lowFirst", -1);
    Camera* off = Make("off", 0);
    off->enabled(false);
    Camera* hidden = Make("hidden", 0);
    hidden->gameObject()->SetActive(false);
    Camera* lowSecond = Make("lowSecond", -1);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{lowFirst, lowSecond, high}));
}

TEST_F(CameraTest, MainIsFirstEnabledMarkedCameraElseHighestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make("a", 1);
    Camera* b = Make("b", 3);
    EXPECT_EQ(Camera::main(), b);
    // The mark beats depth: a wins at depth 1 against b at depth 3. Once a is disabled its mark no
    // longer counts and the choice falls back to depth.
    a->isMain = true;
    EXPECT_EQ(Camera::main(), a);
    a->enabled(false);
    EXPECT_EQ(Camera::main(), b);
}

class CameraContentTest : public ContentFixture {};

TEST_F(CameraContentTest, ASizeOfZeroOrBelowInContentIsReportedAndTheDefaultUsed) {
    for (const char* size : {"0", "-3"}) {
        engine::Log::Clear();
        auto scene =
            LoadOk(std::string(R"([{"name": "Cam", "components": [{"type": "Camera", "orthographicSize": )") +
                   size + "}]}]");
        ASSERT_TRUE(scene);
        Camera* cam = scene->roots().front()->GetComponent<Camera>();
        EXPECT_FLOAT_EQ(cam->orthographicSize, 5) << size;
        EXPECT_TRUE(engine::Log::Contains("Cam has orthographicSize")) << size;
        // With a size of 0 the half-width would be 0 and both pixels would map to the same x, so a
        // difference shows that the replacement size is really used by the conversion.
        EXPECT_NE(cam->ScreenToWorldPoint({0, 0, 0}).x, cam->ScreenToWorldPoint({100, 0, 0}).x) << size;
    }
}

}  // namespace
