// The window draws a scene of cameras, vector and image sprites, a line, UI fill and text, and writes
// screenshots that show each where it belongs, on the accelerated and the software renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "SdlTestDrivers.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayScript.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StbImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds one fixed scene, steps the backend by a constant time step and reads pixels from
// screenshots written to disk, so drawing, writing and decoding are tested together. The usual
// path through the fixture is BuildScene, Open, Frames, Shot and then At with Near on chosen
// points. World positions turn into pixels by (160 + 24x, 120 + 24y), which gives the expected
// points. Counters of skipped frames, uploads and rendered text lines show when earlier work is
// reused. Between two rounds a test drops the backend, resets the engine, clears its sprites and
// opens an empty scene, in that order.
struct Rgb {
    int r, g, b;
};

// 320 x 240 pixels; the camera shows 10 units high, so a unit is 24 pixels and the world origin is at
// (160, 120).
constexpr int kW = 320, kH = 240;
// The main camera's backgroundColor in BuildScene holds the same three values divided by 255, so
// both have to change together.
const Rgb kBackground{26, 51, 77};

class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UseDisplaylessDrivers();
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        // The process id and the test name keep runs side by side out of each other's files. The
        // directory is only removed here, not created, so Screenshot has to make it.
        dir_ = fs::temp_directory_path() /
               ("escape-sdl-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        // The window is closed before the engine is reset, the same order as between the rounds of
        // a test.
        backend_.reset();
        Engine::Reset();
        // With ESCAPE_KEEP_SHOTS set to anything, even to nothing, the pictures stay on disk to be
        // looked at.
        if (!getenv("ESCAPE_KEEP_SHOTS")) fs::remove_all(dir_);
    }

    // Returns void because gtest's ASSERT macros can only be used in such functions.
    void Open(bool software) {
        SdlBackend::Options o;
        o.width = kW;
        o.height = kH;
        o.hidden = true;
        o.audio = false;
        o.software = software;
        std::string error;
        backend_ = SdlBackend::Open(o, error);
        ASSERT_NE(backend_, nullptr) << error;
    }
    // Each frame advances by the same fixed step instead of the clock, so the pictures do not
    // depend on the speed of the machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) backend_->StepBy(Engine::kHeadlessStep);
    }
    // A screenshot, read back from its file.
    SpriteImage Shot(const std::string& name) {
        const std::string path = (dir_ / name).string();
        std::string error;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failure the caller gets whatever is in image.
        EXPECT_TRUE(backend_->Screenshot(path, error)) << error;
        SpriteImage image;
        EXPECT_TRUE(StbImage::DecodeFile(path, image, error)) << error;
        return image;
    }
    // The pixel at screen point (x, y), origin bottom-left like the engine's screen.
    static Rgb At(const SpriteImage& im, int x, int y) {
        // Image rows run from the top, so y is flipped: point (5, 5) is in row 234 and starts at
        // byte (234 * 320 + 5) * 4 = 299540. The point must lie inside the picture, and the
        // picture must be kH high.
        const size_t i =
            (static_cast<size_t>(kH - 1 - y) * static_cast<size_t>(im.width) + static_cast<size_t>(x)) * 4;
        return {im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]};
    }
    // Compares channel by channel. The tolerance takes up rounding in blending and scaling, and
    // the failure message shows both colours.
    static ::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 6) {
        if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
            std::abs(got.b - want.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << got.r << ", " << got.g << ", " << got.b << ") is not ("
                                             << want.r << ", " << want.g << ", " << want.b << ")";
    }

    Sprite* Vector(const char* id, SpriteShape shape, Vector2 size = {2, 2}) {
        auto s = std::make_unique<Sprite>();
        s->id(id);
        s->size = size;
        s->shapes = {std::move(shape)};
        // The sprite itself stays where it is when the vector grows, since only the unique_ptr
        // moves, so the returned pointer remains valid.
        sprites_.push_back(std::move(s));
        return sprites_.back().get();
    }
    // A shape covering the whole sprite of `size` units, at 100 sprite pixels a unit.
    static SpriteShape Fill(ShapeKind kind, Color fill, Vector2 size = {2, 2}) {
        SpriteShape s;
        s.kind = kind;
        // 2 units become a rect of 200 sprite pixels. The size has to be the one given to Vector,
        // or the shape no longer covers its sprite; the green rect passes {1, 1} to both.
        s.rect = {0, 0, size.x * 100, size.y * 100};
        s.fill = fill;
        return s;
    }
    static SpriteRenderer* Place(const char* name, Sprite* sprite, Vector3 at, int order = 0) {
        GameObject* g = SceneManager::CreateGameObject(name);
        g->transform().position(at);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        return r;
    }
    // at is measured from the middle of the canvas in pixels: the bar at {100, -90} is centred on
    // screen point (260, 30).
    static GameObject* UiElement(GameObject* canvas, const char* name, Vector2 at, Vector2 size) {
        GameObject* g = SceneManager::CreateGameObject(name);
        g->transform().SetParent(&canvas->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return g;
    }

    // Fills the active scene and returns the title, so that a test can change its text later.
    Text* BuildScene() {
        GameObject* cam = SceneManager::CreateGameObject("Main Camera");
        auto* camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {26 / 255.f, 51 / 255.f, 77 / 255.f, 1};
        // A corner viewport looking at empty space: its clear covers only its own pixels.
        GameObject* cam2 = SceneManager::CreateGameObject("Corner Camera");
        cam2->transform().position({100, 100, 0});
        auto* corner = cam2->AddComponent<Camera>();
        corner->depth = 1;
        // A quarter of the width and height at the top right: x 240..320 and y 180..240 on the
        // screen.
        corner->rect = {0.75f, 0.75f, 0.25f, 0.25f};
        corner->backgroundColor = {1, 0.5f, 0, 1};

        // Row at world y = 1 (screen y 120..168): sorting, an ellipse, alpha.
        Place("Behind", Vector("blue", Fill(ShapeKind::Rect, {0, 0, 1, 1})), {-4, 1, 0}, -1);
        // Three rects share the centre (64, 144) on the screen. Red spans x 40..88 and must hide
        // the blue one of equal size, while green spans only 52..76 and leaves a red border to
        // probe at (45, 125).
        Place("Red", Vector("red", Fill(ShapeKind::Rect, {1, 0, 0, 1})), {-4, 1, 0}, 0);
        Place("Green", Vector("green", Fill(ShapeKind::Rect, {0, 1, 0, 1}, {1, 1}), {1, 1}), {-4, 1, 0}, 1);
        Place("Sun", Vector("sun", Fill(ShapeKind::Ellipse, {1, 1, 0, 1})), {0, 1, 0});
        // Half white over the background gives 26 + (255 - 26) / 2, about 140, for red, and
        // likewise 153 and 166 for green and blue.
        Place("Veil", Vector("veil", Fill(ShapeKind::Rect, {1, 1, 1, 0.5f})), {4, 1, 0});

        // Row at world y = -2 (screen y 48..96): an image (the smallest with four colours: tiny textures
        // are where renderers go wrong) and an outline, centred on the box's edge.
        SpriteImage px;
        px.width = px.height = 2;
        px.rgba = {255, 0, 0,   255, 0,   255, 0,   255,   // top row: red, green
                   0,   0, 255, 255, 255, 255, 255, 255};  // bottom row: blue, white
        // At one image pixel a unit the picture is 2 units wide, so each of its four pixels fills
        // 24 x 24 screen pixels.
        Place("Picture", Sprite::CreateFromPixels("picture", px, 1), {-4, -2, 0});
        // The clear fill leaves the inside to the background. The left edge lies at x = 136, so
        // the outline covers about 133.6 to 138.4 there.
        SpriteShape frame = Fill(ShapeKind::Rect, Color::clear());
        frame.outline = Color::white();
        frame.outlineWidth = 20;  // 4.8 screen pixels
        Place("Frame", Vector("frame", frame), {0, -2, 0});

        GameObject* line = SceneManager::CreateGameObject("Wire");
        auto* lr = line->AddComponent<LineRenderer>();
        // The wire lies at screen y = 120 - 4 * 24 = 24 and is 12 pixels thick, so it ends at y =
        // 30 and the probe at y = 34 misses it.
        lr->points = {{-1, -4, 0}, {1, -4, 0}};
        lr->width = 0.5f;
        lr->color = {1, 0, 1, 1};

        GameObject* canvas = SceneManager::CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        // The bar spans x 210..310. Half filled it ends at 260, between the probes at 230 and 290.
        auto* bar = UiElement(canvas, "Bar", {100, -90}, {100, 20})->AddComponent<Image>();
        bar->fillAmount = 0.5f;
        auto* text = UiElement(canvas, "Title", {0, 95}, {200, 50})->AddComponent<Text>();
        text->text = "HELLO";
        text->fontSize = 40;
        text->alignment = TextAnchor::MiddleCenter;
        return text;
    }

    fs::path dir_;
    std::unique_ptr<SdlBackend> backend_;
    // Sprite renderers in the scene hold plain pointers to these, so the sprites must stay until
    // the scene is gone.
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace

TEST_F(SdlWindowTest, SceneLandsAtItsPixelsOnBothRenderers) {
    for (bool software : {false, true}) {
        SCOPED_TRACE(software ? "software renderer" : "default renderer");
        BuildScene();
        Open(software);
        Frames(3);
        const SpriteImage im = Shot(software ? "soft.png" : "default.png");
        ASSERT_EQ(im.width, kW);
        ASSERT_EQ(im.height, kH);

        // Each pixel's three channels are packed into one int. The scene shows nine flat colours,
        // background included, so a picture with more than eight cannot be blank.
        std::set<int> colours;
        for (size_t i = 0; i < im.rgba.size(); i += 4)
            colours.insert(im.rgba[i] << 16 | im.rgba[i + 1] << 8 | im.rgba[i + 2]);
        EXPECT_GT(colours.size(), 8u) << "the screenshot is blank";

        // The points lie a few pixels away from edges where possible. The ellipse has a radius of
        // 24 pixels: (139, 165) is 21 left of and 21 above its centre, almost 30 away, so it is
        // outside the curve but inside the box.
        const struct {
            const char* what;
            int x, y;
            Rgb want;
        } pixels[] = {
            {"background", 5, 5, kBackground},
            {"red rect above the blue one", 45, 125, {255, 0, 0}},
            {"green rect above the red one", 64, 144, {0, 255, 0}},
            {"ellipse centre", 160, 144, {255, 255, 0}},
            {"outside the ellipse, inside its box", 139, 165, kBackground},
            {"half-transparent white", 256, 144, {140, 153, 166}},
            {"image top left", 44, 92, {255, 0, 0}},
            {"image top right", 84, 92, {0, 255, 0}},
            {"image bottom left", 44, 52, {0, 0, 255}},
            {"image bottom right", 84, 52, {255, 255, 255}},
            {"outline on the edge", 136, 72, {255, 255, 255}},
            {"inside the outline", 160, 72, kBackground},
            {"line", 160, 24, {255, 0, 255}},
            {"beside the line", 160, 34, kBackground},
            {"filled half of the bar", 230, 30, {255, 255, 255}},
            {"empty half of the bar", 290, 30, kBackground},
            {"corner camera", 300, 230, {255, 128, 0}},
        };
        for (const auto& p : pixels) EXPECT_TRUE(Near(At(im, p.x, p.y), p.want)) << p.what;

        int lit = 0;
        // The title's box reaches to x = 260, but the scan ends before 240, where the corner
        // camera's orange begins. Its red of 255 would count as lit, while the background's 26
        // does not.
        for (int y = 195; y < 235; ++y)
            for (int x = 60; x < 240; ++x) lit += At(im, x, y).r > 200 ? 1 : 0;
        EXPECT_GT(lit, 200) << "the title text is not drawn";
        // The scanned area is 180 * 40 = 7200 pixels, and letters must light fewer than half of
        // them.
        EXPECT_LT(lit, 180 * 40 / 2) << "the title text is a block, not letters";

        // The window has to be closed before the next round, since a second one cannot be opened
        // beside it. The sprites go only after the reset has taken down the scene that points to
        // them.
        backend_.reset();
        Engine::Reset();
        sprites_.clear();
        SceneManager::EmptyScene("Test");
    }
}

TEST_F(SdlWindowTest, AStillSceneIsNotDrawnAgainWhileAChangeIsAndTheScreenshotShowsTheCurrentPicture) {
    for (bool software : {false, true}) {
        SCOPED_TRACE(software ? "software renderer" : "default renderer");
        BuildScene();
        Open(software);
        Frames(3);
        // The first frames have to draw, so the count is taken after them and only its growth is
        // checked.
        const int skipped = backend_->framesSkipped();
        Frames(10);
        EXPECT_EQ(backend_->framesSkipped(), skipped + 10);

        GameObject* sun = SceneManager::GetActiveScene()->Find("Sun");
        ASSERT_NE(sun, nullptr);
        // Two units to the left is 48 pixels, so the centre moves from x = 160 to x = 112.
        sun->transform().position({-2, 1, 0});
        Frames(1);
        // An unchanged count means that the frame after the move was drawn.
        EXPECT_EQ(backend_->framesSkipped(), skipped + 10);
        // The camera's still part came from its kept picture, and the moved sun was drawn over it.
        EXPECT_GT(backend_->drawer().stats().fromCache, 0);
        Frames(5);
        const SpriteImage im = Shot(software ? "moved-soft.png" : "moved-default.png");
        // The old place must be background again, which fails if the new sun is merely painted
        // over the last picture. The veil checked below would also show a second blend: white at
        // one half over 140 gives about 198.
        EXPECT_TRUE(Near(At(im, 160, 144), kBackground));
        EXPECT_TRUE(Near(At(im, 112, 144), {255, 255, 0}));
        EXPECT_TRUE(Near(At(im, 256, 144), {140, 153, 166}));  // the half-transparent white, as before
        backend_.reset();
        Engine::Reset();
        sprites_.clear();
        SceneManager::EmptyScene("Test");
    }
}

TEST_F(SdlWindowTest, TexturesAndTextsAreMadeOnceAndRemadeOnlyWhenTheyChange) {
    Text* title = BuildScene();
    Open(true);
    Frames(5);
    // The picture is the one sprite in the scene made from pixels, and five frames upload it once.
    // The shapes add nothing to this count.
    EXPECT_EQ(backend_->drawer().textures().uploads(), 1);
    EXPECT_EQ(backend_->drawer().texts().linesRendered(), 1);
    title->text = "HELLO\nAGAIN";
    Frames(3);
    // The count adds up over time: one line for the first text and two for the new one. Drawing
    // three frames does not render them again.
    EXPECT_EQ(backend_->drawer().texts().linesRendered(), 3);

    // After a reset the old sprites are gone; a new image must not be drawn from a stale texture.
    Engine::Reset();
    SceneManager::EmptyScene("Test");
    GameObject* cam = SceneManager::CreateGameObject("Cam");
    cam->AddComponent<Camera>();
    SpriteImage px;
    px.width = px.height = 2;
    px.rgba.assign(16, 0);
    // i takes the values 2, 6, 10 and 14, the blue byte of each of the four pixels, and i + 1 is
    // its alpha.
    for (size_t i = 2; i < 16; i += 4) px.rgba[i] = px.rgba[i + 1] = 255;  // all blue
    // The new picture has the id, size and place of the old one, so only its colours can show
    // which texture was drawn.
    Place("Picture", Sprite::CreateFromPixels("picture", px, 1), {-4, -2, 0});
    Frames(1);
    EXPECT_TRUE(Near(At(Shot("after-reset.png"), 64, 72), {0, 0, 255}));
}

TEST_F(SdlWindowTest, PlayScriptScreenshotWritesThePictureWhileTheWindowIsOpen) {
    BuildScene();
    Open(false);
    // Neither dir_ nor sub exists yet, so the screenshot command has to create both.
    const std::string path = (dir_ / "sub" / "script.png").string();
    PlayScript script;
    std::string error;
    ASSERT_TRUE(PlayScript::Parse("frames 2\nscreenshot \"" + path + "\"\n", "t.play", script, error))
        << error;
    std::ostringstream out;
    // The runner does not know the backend; it moves on by calling this function, which here also
    // draws. The screenshot therefore follows two drawn frames.
    PlayRunner runner(
        script, [this] { backend_->StepBy(Engine::kHeadlessStep); }, &out);
    ASSERT_TRUE(runner.Run()) << runner.error();
    SpriteImage im;
    ASSERT_TRUE(StbImage::DecodeFile(path, im, error)) << error;
    EXPECT_TRUE(Near(At(im, 64, 144), {0, 255, 0}));

    // The same script runs again with the engine stepping but no window open. The screenshot
    // command must then fail the run with a message instead of passing over it.
    backend_.reset();
    PlayRunner closed(
        script, [] { Engine::Step(Engine::kHeadlessStep); }, &out);
    EXPECT_FALSE(closed.Run());
    EXPECT_NE(closed.error().find("screenshot is not available"), std::string::npos) << closed.error();
}

TEST_F(SdlWindowTest, ScreenFollowsTheWindowAndOnlyOneWindowOpens) {
    Open(true);
    EXPECT_EQ(Screen::width(), kW);
    EXPECT_EQ(Screen::height(), kH);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, kW, kH}));

    // Opening a second window returns null and leaves the first one working, as the resize below
    // still goes through backend_.
    SdlBackend::Options o;
    o.hidden = true;
    std::string error;
    EXPECT_EQ(SdlBackend::Open(o, error), nullptr);
    EXPECT_EQ(error, "a window is already open");

    SDL_SetWindowSize(backend_->window(), 400, 300);
    // Screen is compared only after a frame has run since the resize.
    Frames(1);
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 400, 300}));
}

TEST_F(SdlWindowTest, ClosingTheWindowQuitsTheRunCleanly) {
    Open(true);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The event is queued before Run starts, so the first frame already finds it.
    SDL_PushEvent(&quit);
    // Run returns the number of frames it ran, so 1 out of the 100 allowed shows that the close
    // ended the loop.
    EXPECT_EQ(backend_->Run(100), 1);  // the frame that saw the close is the last
    EXPECT_TRUE(Application::isQuitting());
}
