// Sprites: image files read lazily and once, unreadable files and bytes, loaded-field checks; sorting
// layers from settings; the sorting key that pointer probes get from sprite renderers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Gives each test its own content folder, which sprite file names are relative to, and an empty
// log, so that LogCount sees just the lines the test itself causes.
class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // The process id and test name keep test processes that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("sprite_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "img");
        Application::contentPath(dir.string());
        Log::Clear();
    }
    void TearDown() override {
        Engine::Reset();
        fs::remove_all(dir);
    }
    // A binary PPM: the smallest image format the decoder reads.
    void WriteImage(const std::string& name, int w, int h) {
        // Each pixel is three raw bytes: red 200, green 100 and the pixel's index as blue, so a
        // 4x2 image has blues 0 to 7. The casts to char make the stream write bytes instead of
        // decimal digits. The folder must exist, since ofstream does not create it.
        std::ofstream out(dir / name, std::ios::binary);
        out << "P6\n" << w << " " << h << "\n255\n";
        for (int i = 0; i < w * h; ++i)
            out << static_cast<char>(200) << static_cast<char>(100) << static_cast<char>(i);
    }
    // Counts matching lines, not matches: a line that holds the text twice adds one.
    static size_t LogCount(const std::string& text) {
        size_t n = 0;
        for (const auto& l : Log::Lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(SpriteTest, ImageIsReadOnFirstUseAndKept) {
    WriteImage("img/door.ppm", 4, 2);
    Sprite s;
    s.id("door");
    s.file = "img/door.ppm";
    s.pixelsPerUnit = 2;
    s.OnLoaded();
    EXPECT_FALSE(s.isVector());
    // Asked before image() is called, so the size query itself has to read the file. At 2 pixels
    // per unit, 4x2 pixels become 2x1 world units.
    EXPECT_EQ(s.pixelSize(), (Vector2{4, 2}));
    EXPECT_EQ(s.worldSize(), (Vector2{2, 1}));
    const SpriteImage* img = s.image();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(img->rgba.size(), 4u * 2u * 4u);
    EXPECT_EQ(img->rgba[0], 200);
    EXPECT_EQ(img->rgba[3], 255);  // opaque when the file has no alpha
    fs::remove(dir / "img/door.ppm");
    // With the file gone, getting the same pointer back shows that the pixels are held by the
    // sprite and not read again.
    EXPECT_EQ(s.image(), img);  // decoded once
    s.size = {8, 8};
    EXPECT_EQ(s.worldSize(), (Vector2{8, 8}));  // an explicit size stretches the image
}

// A failed read must be remembered like a good one: three queries on the same sprite may leave one
// log line. The log is cleared for each case, so the count covers that case alone.
TEST_F(SpriteTest, UnreadableImageLogsOnceAndHasNoPixels) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // sprite reads them.
    std::ofstream(dir / "bad.png") << "not a png";
    const struct { const char* file; } cases[] = {{"missing.png"}, {"bad.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Log::Clear();
        Sprite s;
        s.id("broken");
        s.file = c.file;
        EXPECT_EQ(s.image(), nullptr);
        EXPECT_EQ(s.pixelSize(), (Vector2{0, 0}));
        EXPECT_EQ(s.image(), nullptr);
        EXPECT_EQ(LogCount("sprite 'broken'"), 1u);
    }
}

// The two factories fail differently: undecodable bytes give a null pointer, while a pixel buffer
// of the wrong length still gives a sprite, but one of size 0x0. Both log one line with the
// sprite's name.
TEST_F(SpriteTest, SpritesFromBytesDecodeOrReportFailure) {
    EXPECT_EQ(Sprite::CreateFromEncoded("icon", {1, 2, 3}), nullptr);
    EXPECT_EQ(LogCount("sprite 'icon'"), 1u);
    // The pixel bytes must not include zero, because a std::string built from a literal stops at
    // the first one.
    std::string ppm = "P6\n1 1\n255\n\x01\x02\x03";
    Sprite* s = Sprite::CreateFromEncoded("icon2", std::vector<uint8_t>(ppm.begin(), ppm.end()), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->worldSize(), (Vector2{1, 1}));
    EXPECT_EQ(s->image()->rgba, (std::vector<uint8_t>{1, 2, 3, 255}));

    SpriteImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    // A 2x2 image needs 2 * 2 * 4 = 16 bytes, and 3 are given.
    wrong.rgba = {1, 2, 3};
    Sprite* empty = Sprite::CreateFromPixels("short", wrong);
    EXPECT_EQ(empty->pixelSize(), (Vector2{0, 0}));
    EXPECT_EQ(LogCount("sprite 'short'"), 1u);
}

// One bad component discards the whole size: {-1, 2} becomes 1x1, not 1x2. With the fallback of
// 100 pixels per unit that makes 100x100 pixels, and each of the two bad fields logs its own line.
TEST_F(SpriteTest, LoadedFieldsAreCheckedWithSafeFallbacks) {
    Sprite s;
    s.id("v");
    s.pixelsPerUnit = 0;
    s.size = {-1, 2};
    s.OnLoaded();
    EXPECT_EQ(s.pixelsPerUnit, 100);
    EXPECT_EQ(s.worldSize(), (Vector2{1, 1}));
    EXPECT_EQ(s.pixelSize(), (Vector2{100, 100}));
    EXPECT_EQ(LogCount("sprite 'v'"), 2u);
}

TEST_F(SpriteTest, SortingLayersReadTheSettingAndAlwaysHoldDefaultAndGlobalUi) {
    const struct {
        const char* what;
        nlohmann::json setting;
        std::vector<std::string> expected;
        // Whether reading the setting has to log. An absent setting is normal and stays silent; a
        // list that had to be repaired does not.
        bool logs;
    } cases[] = {
        {"absent", nullptr, {"Default", "global_ui"}, false},
        {"as given",
         nlohmann::json::array({"Back", "Default", "Rooms", "global_ui"}),
         {"Back", "Default", "Rooms", "global_ui"},
         false},
        {"global_ui missing",
         nlohmann::json::array({"Default", "Rooms"}),
         {"Default", "Rooms", "global_ui"},
         true},
        {"Default missing, duplicate",
         nlohmann::json::array({"Rooms", "Rooms", "global_ui"}),
         {"Default", "Rooms", "global_ui"},
         true},
        {"not a list", "Rooms", {"Default", "global_ui"}, true},
        {"a number inside",
         nlohmann::json::array({"Default", 3, "global_ui"}),
         {"Default", "global_ui"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No Refresh is called in this loop, so the reset has to drop the layers read for the
        // previous case. The log is cleared after it, so that the check below sees just what
        // reading the setting wrote.
        Engine::Reset();
        Log::Clear();
        // A null setting stands for "absent" and is left unset instead of being stored as null.
        if (!c.setting.is_null()) Settings::Override("sortingLayers", c.setting);
        EXPECT_EQ(SortingLayer::names(), c.expected);
        EXPECT_EQ(!Log::Lines().empty(), c.logs);
        // In each expected list global_ui comes last, so its index is the size less one: 2 for
        // Default, Rooms, global_ui.
        EXPECT_EQ(SortingLayer::IndexOf("global_ui"), static_cast<int>(c.expected.size()) - 1);
        EXPECT_EQ(SortingLayer::IndexOf("Nowhere"), -1);
    }
}

// Resolve falls back to the index of Default, here 1, where IndexOf gives -1 for an unknown name.
TEST_F(SpriteTest, UnknownLayerNamesSortAsDefaultAndAreReportedOnce) {
    Settings::Override("sortingLayers", nlohmann::json::array({"Back", "Default", "global_ui"}));
    EXPECT_EQ(SortingLayer::Resolve("Nowhere"), 1);
    EXPECT_EQ(SortingLayer::Resolve("Nowhere"), 1);
    EXPECT_EQ(LogCount("'Nowhere'"), 1u);
    Settings::Override("sortingLayers", nlohmann::json::array({"Default", "Nowhere", "global_ui"}));
    // Layers have already been read in this test, so the changed setting is taken over by an
    // explicit refresh.
    SortingLayer::Refresh();
    // This 1 is now Nowhere's own index, no longer the fallback, since Default has moved to 0. The
    // missing Back confirms that the new list is in use.
    EXPECT_EQ(SortingLayer::Resolve("Nowhere"), 1);
    EXPECT_EQ(SortingLayer::IndexOf("Back"), -1);
}

// A key is the layer index followed by the order. With the two built-in layers Default is 0 and
// global_ui is 1, so Own gets {1, 7}. Parent has no renderer and takes {0, 3} from its child; Bare
// has none at all and gets {0, 0}.
TEST_F(SpriteTest, PointerProbesSortObjectsByTheirSpriteRenderer) {
    SceneManager::EmptyScene("Test");
    GameObject* own = SceneManager::CreateGameObject("Own");
    auto* r = own->AddComponent<SpriteRenderer>();
    r->sortingLayerName = "global_ui";
    r->sortingOrder = 7;
    GameObject* parent = SceneManager::CreateGameObject("Parent");
    GameObject* child = SceneManager::CreateGameObject("Child");
    child->transform().SetParent(&parent->transform(), false);
    child->AddComponent<SpriteRenderer>()->sortingOrder = 3;
    GameObject* bare = SceneManager::CreateGameObject("Bare");
    EXPECT_EQ(Physics2D::SortingKeyOf(own), (Physics2D::SortingKey{1, 7}));
    EXPECT_EQ(Physics2D::SortingKeyOf(parent), (Physics2D::SortingKey{0, 3}));
    EXPECT_EQ(Physics2D::SortingKeyOf(bare), (Physics2D::SortingKey{0, 0}));
}

}  // namespace
