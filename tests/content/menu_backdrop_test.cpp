// The title screen's backdrop follows the screen class: a 4:3 tablet gets the picture cut for it.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game_content_fixture.h"

namespace {

// Resizes the screen during the test, which the shared fixture does not undo by itself.
class MenuBackdrop : public content_test::GameContentTest {
  protected:
    // The base teardown names only the engine, the settings and the data folder, so the forced
    // screen size is dropped here first.
    void TearDown() override {
        engine::Screen::Reset();
        GameContentTest::TearDown();
    }
};

TEST_F(MenuBackdrop, IsChosenByTheScreenClass) {
    // Width over height gives 1.78, 2.22 and 1.33, so only the last case is 4:3.
    const struct {
        int width, height;
        const char* sprite;
    } cases[] = {
        {1280, 720, "menu_backdrop"}, {2400, 1080, "menu_backdrop"}, {1024, 768, "menu_backdrop_tablet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A reset engine needs its content mounted again, as in the fixture's SetUp. The size is
        // set before the load so the scene starts with it.
        engine::Engine::Reset();
        engine::MountContent(engine::Application::contentPath());
        engine::Screen::SetSize(c.width, c.height);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
        engine::Engine::Step(engine::Engine::kHeadlessStep);
        engine::GameObject* backdrop = engine::SceneManager::Find("MenuScreen/Canvas/Backdrop");
        ASSERT_NE(backdrop, nullptr);
        engine::Sprite* sprite = backdrop->GetComponent<engine::Image>()->sprite;
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->id(), c.sprite);
    }
}

}  // namespace
