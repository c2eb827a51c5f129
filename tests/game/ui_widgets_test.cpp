// The screen widgets: the safe-area fit, the background choice by screen class and the screen image that
// shows it, and the gold board that follows the balance while enabled and opens the shop.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GoldBoard.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TheBG.h"
#include "game/ui/TheBGManager.h"
#include "ui_fixture.h"

namespace {
using namespace ui_test;
using PHONE = game::TheDataManager::PHONE;

class Widgets : public UiTest {
  protected:
    // Fetched anew on each call, not kept in a field, because one of the tests destroys the data
    // manager and adds another.
    static game::TheDataManager* data() { return game::TheDataManager::GetInstance(); }

    // A panel that starts inactive, with offsets the fit must clear.
    static engine::GameObject* AddPanel(bool withRect = true) {
        engine::GameObject* panel = engine::SceneManager::CreateGameObject("Panel");
        // Inactive while it is put together, so that the fit, which runs on the first activation,
        // finds the rect transform and the screen values the test has set.
        panel->SetActive(false);
        if (withRect) {
            auto* rect = panel->AddComponent<engine::RectTransform>();
            // Non-zero on both axes and at both corners, so the later check for zero offsets
            // proves that the fit wrote them.
            rect->offsetMin({12, 30});
            rect->offsetMax({-12, -40});
        }
        panel->AddComponent<game::SafeArea>();
        return panel;
    }
};

// One screen with its safe rectangle, given as x, y, width and height in pixels, the anchors
// expected as fractions of the screen, and the log line expected.
struct SafeCase {
    const char* name;
    int width, height;
    engine::Rect safe;
    engine::Vector2 anchorMin, anchorMax;
    const char* line;
};

TEST_F(Widgets, ThePanelIsAnchoredToTheSafeAreaWithZeroOffsets) {
    // The anchors are the rectangle's edges divided by the screen size. For the notch, the lower
    // edge is 80 / 2400 = 0.0333 and the upper one (80 + 2200) / 2400 = 0.95. For the landscape
    // phone, the sides are 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
    const SafeCase cases[] = {
        {"a notch and a home bar",
         1080,
         2400,
         {0, 80, 1080, 2200},
         {0, 0.0333333f},
         {1, 0.95f},
         "[SafeArea] Applied (1080x2400) - (x:0.00, y:80.00, width:1080.00, height:2200.00)"},
        {"the full screen",
         1280,
         720,
         {0, 0, 1280, 720},
         {0, 0},
         {1, 1},
         "[SafeArea] Applied (1280x720) - (x:0.00, y:0.00, width:1280.00, height:720.00)"},
        {"rounded corners on a landscape phone",
         2000,
         1000,
         {100, 0, 1800, 950},
         {0.05f, 0},
         {0.95f, 0.95f},
         "[SafeArea] Applied (2000x1000) - (x:100.00, y:0.00, width:1800.00, height:950.00)"},
    };
    for (const SafeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Size and safe area must be in place before the panel is activated, since the fit does
        // not follow later changes.
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safe);
        engine::GameObject* panel = AddPanel();
        panel->SetActive(true);
        const auto* rect = panel->GetComponent<engine::RectTransform>();
        // The anchors come from a division and get a tolerance. The offsets are plain zeros and
        // are compared exactly.
        EXPECT_NEAR(rect->anchorMin.x, c.anchorMin.x, 1e-5);
        EXPECT_NEAR(rect->anchorMin.y, c.anchorMin.y, 1e-5);
        EXPECT_NEAR(rect->anchorMax.x, c.anchorMax.x, 1e-5);
        EXPECT_NEAR(rect->anchorMax.y, c.anchorMax.y, 1e-5);
        EXPECT_EQ(rect->offsetMin(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect->offsetMax(), (engine::Vector2{0, 0}));
        // The log is not cleared between cases. The count still holds because the text of each
        // case carries its own numbers.
        EXPECT_EQ(LinesWith(c.line), 1);
        engine::DestroyImmediate(panel);
    }
}

TEST_F(Widgets, TheFitHappensOnceAtCreationAndAPanelWithoutARectOnlyLogs) {
    // This panel is fitted to the screen the fixture starts with, where the safe area reaches the
    // top right corner and gives anchorMax (1, 1).
    engine::GameObject* panel = AddPanel();
    panel->SetActive(true);
    engine::Screen::SetSize(1080, 2400);
    engine::Screen::SetSafeArea({0, 80, 1080, 2200});
    // Neither a second activation nor a passing frame may fit again. A new fit would read the
    // notch screen set above and bring anchorMax.y down to 0.95.
    panel->SetActive(false);
    panel->SetActive(true);
    Step();
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchorMax, (engine::Vector2{1, 1}));

    // Cleared so that the count below covers the bare panel alone.
    engine::Log::Clear();
    AddPanel(false)->SetActive(true);
    EXPECT_EQ(LinesWith("has no RectTransform"), 1);
}

// Row i is given sprite i, so chosen is an index into both the rows and the sprites.
struct BGCase {
    const char* name;
    std::vector<PHONE> rows;
    PHONE device;
    int chosen;  // row index, -1 for none
};

TEST_F(Widgets, TheBackgroundIsTheDevicesRowOrElseTheFirstRow) {
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    // The sprites are told apart by address alone. Three are enough because no case has more than
    // three rows.
    for (int i = 0; i < 3; ++i) sprites.push_back(std::make_unique<engine::Sprite>());
    const BGCase cases[] = {
        {"a 21:9 phone with rows for both phones", {PHONE::phone16, PHONE::phone21}, PHONE::phone21, 1},
        {"a tablet without a tablet row", {PHONE::phone16, PHONE::phone21}, PHONE::tablet, 0},
        {"the first of two rows for the class",
         {PHONE::phone16, PHONE::tablet, PHONE::tablet},
         PHONE::tablet,
         1},
        {"a 16:9 phone", {PHONE::tablet, PHONE::phone16}, PHONE::phone16, 1},
        {"no rows at all", {}, PHONE::phone16, -1},
    };
    for (const BGCase& c : cases) {
        SCOPED_TRACE(c.name);
        data()->ePhone = c.device;
        // The screen image is made first: the manager still chooses before the image reads the choice.
        engine::GameObject* screen = engine::SceneManager::CreateGameObject("Screen");
        auto* image = screen->AddComponent<engine::Image>();
        // No case expects this third sprite, so a picture that was left untouched cannot pass for
        // a choice, not even in the case without rows.
        image->sprite = sprites[2].get();
        screen->AddComponent<game::TheBG>()->imaBG = image;
        auto* bgManager =
            engine::SceneManager::CreateGameObject("BGManager")->AddComponent<game::TheBGManager>();
        // The rows are filled in after the component is added but before the first frame, which is
        // when the manager makes its choice.
        for (size_t i = 0; i < c.rows.size(); ++i)
            bgManager->LIST_BG.push_back({c.rows[i], sprites[i].get()});
        engine::Log::Clear();
        Step();
        engine::Sprite* expected = c.chosen < 0 ? nullptr : sprites[c.chosen].get();
        EXPECT_EQ(bgManager->sprCurrentBG, expected);
        // With no rows the expected sprite is null, so the image must lose the picture it started
        // with.
        EXPECT_EQ(image->sprite, expected);
        EXPECT_EQ(LinesWith("the background list is empty"), c.chosen < 0 ? 1 : 0);
        // Both objects go at once, so the next case runs with a single manager and a single screen
        // image.
        engine::DestroyImmediate(screen);
        engine::DestroyImmediate(bgManager->gameObject());
    }
}

TEST_F(Widgets, WithoutABackgroundManagerTheScreenImageShowsNoPicture) {
    engine::Sprite editorPicture;
    engine::GameObject* screen = engine::SceneManager::CreateGameObject("Screen");
    auto* image = screen->AddComponent<engine::Image>();
    // Start from a real picture, so that the null at the end shows it was taken away.
    image->sprite = &editorPicture;
    screen->AddComponent<game::TheBG>()->imaBG = image;
    Step();
    EXPECT_EQ(image->sprite, nullptr);
}

class GoldBoardTest : public Widgets {
  protected:
    void SetUp() override {
        Widgets::SetUp();
        AddManager();
        AddPopup(POP_UP::shop, "Shop");
        root = engine::SceneManager::CreateGameObject("GoldBoard");
        // Kept inactive until the button and the text are assigned, because enabling the board
        // already writes to the text. Each test switches it on when its own balance is ready.
        root->SetActive(false);
        board = root->AddComponent<game::GoldBoard>();
        board->thisButton = root->AddComponent<engine::Button>();
        // The parent takes ownership of the child. The pointer that comes back is for wiring only.
        engine::GameObject* text = root->AddChild(std::make_unique<engine::GameObject>("Coin"));
        board->txtCoin = text->AddComponent<engine::Text>();
    }
    std::string Shown() const { return board->txtCoin->text; }

    engine::GameObject* root = nullptr;
    game::GoldBoard* board = nullptr;
};

TEST_F(GoldBoardTest, TheBoardFollowsTheBalanceExactlyWhileEnabled) {
    // Set before the board is enabled, so no change event can have brought the 120: the board has
    // to read the balance itself when enabled.
    data()->iPLAYER_COIN(120);
    root->SetActive(true);
    EXPECT_EQ(Shown(), "120");
    data()->iPLAYER_COIN(95);  // a hint bought while the board is shown
    EXPECT_EQ(Shown(), "95");

    root->SetActive(false);
    // A change behind a disabled board leaves the old 95 in the text, and the count of 0 proves
    // that the board has unsubscribed, not just ignored the event.
    data()->iPLAYER_COIN(7);
    EXPECT_EQ(Shown(), "95");
    EXPECT_EQ(game::TheDataManager::OnPlayerCoinChanged.Count(), 0u);
    // The 7 was announced while the board was not listening, so enabling must read it again.
    root->SetActive(true);
    EXPECT_EQ(Shown(), "7");
    data()->iPLAYER_COIN(0);
    EXPECT_EQ(Shown(), "0");

    // Enabled twice over without a disable in between would have subscribed twice.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(game::TheDataManager::OnPlayerCoinChanged.Count(), 1u);
}

TEST_F(GoldBoardTest, ABoardOfTheLaunchSceneShowsTheSavedBalanceOnceTheRecordsAreRead) {
    data()->iPLAYER_COIN(12);
    Step(3);  // the record is written
    // Destroy takes effect later than DestroyImmediate, so a frame passes before the next data
    // manager is added.
    engine::Destroy(data()->gameObject());
    Step();
    // The launch scene: the board wakes with a data manager that has not read the records yet.
    AddDataManager();
    root->SetActive(true);
    // In this frame the records are read, after the board was enabled, so the 12 must reach the
    // text without another enable.
    Step();
    EXPECT_EQ(data()->iPLAYER_COIN(), 12);
    EXPECT_EQ(Shown(), "12");
}

TEST_F(GoldBoardTest, ATapClicksThenOpensTheShopAlsoWithoutACoinText) {
    for (bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "with a coin text" : "without a coin text");
        // Taken away before the board is enabled, so both the enable and the tap have to cope with
        // a missing text.
        if (!withText) board->txtCoin = nullptr;
        root->SetActive(true);
        Step();
        // Cleared after the board has settled, so that the list below holds the sound of the tap
        // and nothing from the round before.
        engine::AudioDevice::ClearRecording();
        board->thisButton->onClick.Post();
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
        EXPECT_TRUE(manager->IsShowing(POP_UP::shop));
        EXPECT_EQ(Listed(), std::vector<POP_UP>{POP_UP::shop});
        // Closes the shop, so the second round again expects a list with just this one popup.
        manager->HideAllPopup();
        root->SetActive(false);
    }
}

}  // namespace
