// The real menu scene: the scene loader that survives loads with its one chapter row, the menu screen
// with every button, the bar and the panel wired, and the scenes the menu opens present in the build.
#include "engine/content/ContentMount.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation_fixture.h"
#include "game/flow/TheSceneManager.h"
#include "game/frontend/MainCode_Menu.h"

namespace {
using game::MainCode_Menu;
using game::TheSceneManager;
using CHAPTER = game::TheEnumManager::CHAPTER;

// Loads the Menu scene from the mounted content and checks what it holds, with nothing wired by
// the tests. SetUp mounts the content first, because the scene is read from it, and then steps a
// frame so the scene's components have started. The tests only look at the result and press
// nothing.
class MenuScene : public foundation_test::FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::MountContent(engine::Application::contentPath());
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a scene that did not load.
        ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
        Step();
    }
};

TEST_F(MenuScene, HoldsALoaderThatSurvivesLoadsWithTheFirstChapterRowOnly) {
    TheSceneManager* loader = TheSceneManager::GetInstance();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->IsDontDestroyMe());
    EXPECT_EQ(loader->eCurrentScene, TheSceneManager::SCENE::Menu);
    ASSERT_EQ(loader->LIST_CHAPTER_SCENE.size(), 1u);
    EXPECT_EQ(loader->LIST_CHAPTER_SCENE[0].eChapter, CHAPTER::chapter1);
    EXPECT_EQ(loader->LIST_CHAPTER_SCENE[0].eScene, TheSceneManager::SCENE::Chapter1);
    // Exactly one loader: a second in the scene would compete for the same instance.
    EXPECT_EQ(engine::SceneManager::FindAll<TheSceneManager>().size(), 1u);
}

TEST_F(MenuScene, WiresEveryMenuButtonTheBarAndThePanel) {
    MainCode_Menu* menu = MainCode_Menu::GetInstance();
    ASSERT_TRUE(menu);
    // The list holds the addresses of the menu's fields, and `*button` then tests whether each
    // field is set.
    for (const auto* button :
         {&menu->buSetting, &menu->buContinue, &menu->buNewGame, &menu->buMoreGames, &menu->buTutorial,
          &menu->buTabToplay, &menu->buCallPrivacyForm, &menu->buResetConsent})
        EXPECT_TRUE(*button);
    EXPECT_TRUE(menu->buContinue->GetComponent<engine::CanvasGroup>()) << "continue fades through its group";
    EXPECT_TRUE(menu->thisLoadingBar.objPopup);
    ASSERT_TRUE(menu->thisLoadingBar.imaLoadingBar);
    EXPECT_FLOAT_EQ(menu->thisLoadingBar.fTime, 3.f);
    EXPECT_TRUE(menu->objStartingPopup);
    EXPECT_FALSE(menu->objStartingPopup->activeSelf());
    EXPECT_EQ(menu->buContinue->interactable, false) << "a first launch has nothing to continue";
}

TEST_F(MenuScene, EverySceneTheMenuOpensIsInTheBuild) {
    // New game leads to Intro and continue to Chapter1. The names come from NameOf, so a mismatch
    // between an enum value's name and the scene in the build fails here too.
    for (TheSceneManager::SCENE scene :
         {TheSceneManager::SCENE::Menu, TheSceneManager::SCENE::Intro, TheSceneManager::SCENE::Chapter1})
        EXPECT_TRUE(engine::SceneManager::Exists(TheSceneManager::NameOf(scene)))
            << TheSceneManager::NameOf(scene);
}

}  // namespace
