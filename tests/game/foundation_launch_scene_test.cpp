// The launch scene's record managers: present, surviving scene loads, with the editor values and one
// game-info asset per store.
#include <set>

#include "engine/content/ContentMount.h"
#include "foundation_fixture.h"

namespace {
using namespace foundation_test;
using game::TheDataManager;
using Platform = game::TheEnumManager::PLATFORM;

// Loads the Menu scene from the mounted content and checks the two record managers that come with
// it. One test loads the scene twice, to show that the first managers stay and the copies go. The
// other loads it once for each store setting and checks which info asset becomes the current one.
// Content is mounted before a load, and again after the engine is reset inside the loop.
class LaunchScene : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::MountContent(engine::Application::contentPath());
    }
};

TEST_F(LaunchScene, HoldsBothManagersWhichSurviveTheNextScene) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    Step();
    TheDataManager* data = TheDataManager::GetInstance();
    game::SaveManager* saver = game::SaveManager::GetInstance();
    ASSERT_TRUE(data);
    ASSERT_TRUE(saver);
    EXPECT_TRUE(data->IsDontDestroyMe());
    EXPECT_TRUE(saver->IsDontDestroyMe());
    EXPECT_EQ(data->eMODE(), TheDataManager::MODE::release);
    EXPECT_EQ(data->CURRENT_CHAPTER(), game::TheEnumManager::CHAPTER::chapter1);
    ASSERT_EQ(data->ListPlayerChapterData.size(), 4u);

    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));  // a later scene carrying copies
    Step();
    // Compares addresses, so an equal copy that took the manager's place would fail. The counts
    // below show that the copies are gone as well.
    EXPECT_EQ(TheDataManager::GetInstance(), data);
    EXPECT_EQ(game::SaveManager::GetInstance(), saver);
    EXPECT_EQ(engine::SceneManager::FindAll<TheDataManager>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::FindAll<game::SaveManager>().size(), 1u);
}

TEST_F(LaunchScene, HasOneInfoAssetPerStoreAndTheSettingChoosesIt) {
    for (const char* store : {"google_play", "amazon", "appstore_ios", "microsoft_store"}) {
        // The setting is in place before the load, so the data manager of this pass starts with
        // it.
        engine::Settings::Override("store", store);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
        TheDataManager* data = TheDataManager::GetInstance();
        ASSERT_TRUE(data);
        const auto& list = data->INFO_GAME_MANAGER.MAIN_LIST();
        // The set counts distinct platforms: four assets of which two share a store would give 3.
        std::set<Platform> platforms;
        for (game::InfoGame* info : list) {
            ASSERT_TRUE(info);
            platforms.insert(info->ePlatform);
            EXPECT_EQ(info->NAME_GAME, "Hollow Manor");
            EXPECT_NE(info->strWebsite.find("example.org"), std::string::npos);
            EXPECT_NE(info->strEmailReport.find("example.org"), std::string::npos);
        }
        EXPECT_EQ(platforms.size(), 4u);
        game::InfoGame* current = data->CURRENT();
        ASSERT_TRUE(current) << store;
        // The platform's enum name has to match the setting's text letter for letter.
        EXPECT_EQ(*engine::EnumInfoOf<Platform>().NameOf(static_cast<int>(current->ePlatform)), store);
        // Managers outlive a scene load, so without the reset the next store would meet the
        // manager of this pass.
        engine::Engine::Reset();
        engine::MountContent(engine::Application::contentPath());
    }
}

}  // namespace
