// The data manager: first launch, screen classes, new game keeping the gold, duplicates, teardown and the
// store choice.
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "foundation_fixture.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/KindOfDevice.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/CollectionItemData.h"

namespace {
using namespace foundation_test;
using game::TheDataManager;
using Chapter = game::TheEnumManager::CHAPTER;
using Item = game::TheEventManager::COLLECTION_ITEM_EVENTS;

// Takes the data manager from launch to teardown in a private folder and checks the records it
// owns, the files it leaves and the events it posts. Launch adds both managers and steps one
// frame, after which the chapter records exist and listen to the bus; tests then post item events
// to see which records react. Saves are queued, so a test steps frames or flushes the store before
// it looks at what was written. Replaced or orphaned records must stop listening, or they would
// take in later events as well.
class DataManager : public FoundationTest {
  protected:
    // The item lives on this function's stack, so a listener must copy what it needs during the
    // post and not keep the pointer.
    static void Collect(const std::string& id, Chapter chapter = Chapter::chapter1) {
        game::CollectionItemData item;
        item.strId = id;
        item.eChapter = chapter;
        game::TheEventManager::PostCollectionItemEvent(Item::collect_new_item, &item);
    }
    // Save files in the data folder, once the store has written everything.
    std::vector<std::string> SaveFiles() const {
        engine::SecureFileStore::Flush();
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            // rfind from position 0 is a prefix test, so a file that merely begins with one of
            // these names counts too, whatever its ending.
            if (n.rfind("gameData", 0) == 0 || n.rfind("chapter", 0) == 0) out.push_back(n);
        }
        return out;
    }
};

TEST_F(DataManager, FirstLaunchGivesFreshRecordsAndWritesNothing) {
    int loaded = 0;
    // Subscribed before Launch, because the records load during that call.
    TheDataManager::OnPlayerDataLoaded.Subscribe([&] { ++loaded; });
    TheDataManager* m = Launch();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(game::GameLoop::Current(), game::GameLoop::STATE::Running);
    EXPECT_EQ(static_cast<int>(m->iPLAYER_COIN()), 8);
    EXPECT_TRUE(m->GAME_DATA()->isFistTime());
    ASSERT_EQ(m->ListPlayerChapterData.size(), 4u);
    for (Chapter c : game::TheEnumManager::kAllChapters) {
        auto record = m->GetChapterData(c);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->ListPlayerCollectionItem.empty());
        EXPECT_TRUE(record->isSubscribedEvents());
    }
    EXPECT_EQ(m->GetChapterData(Chapter::chapter4)->strChapterDataNameFile(), "");
    EXPECT_EQ(LinesWith("❌ Error: File name is empty!"), 1);  // the chapter4 record is fresh on every run
    Step(120);
    EXPECT_TRUE(SaveFiles().empty());
    EXPECT_EQ(engine::Application::sleepTimeout(), -1);
}

TEST_F(DataManager, ASecondRunReadsTheBalanceTheFirstSaved) {
    // 17 differs from the 8 of a fresh record, so the second run cannot pass by starting over.
    Launch()->iPLAYER_COIN(17);
    Step(2);
    // The flush has to come before the store is reset, so that the queued balance is written when
    // the second run begins.
    engine::SecureFileStore::Flush();
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::SceneManager::EmptyScene("Again");
    EXPECT_EQ(static_cast<int>(Launch()->iPLAYER_COIN()), 17);
}

TEST_F(DataManager, RecordsAreLoadedBeforeOtherFirstFrameSteps) {
    struct Reader : engine::Component {
        bool sawRecords = false;
        void Start() override {
            auto* m = TheDataManager::GetInstance();
            sawRecords = m && m->GetChapterData(Chapter::chapter1) != nullptr;
        }
    };
    AddSaveManager();
    // The reader is created before the data manager, so loading in plain creation order would let
    // its Start run too early and find no records.
    auto* reader = engine::SceneManager::CreateGameObject("Reader")->AddComponent<Reader>();
    AddDataManager();
    Step();
    EXPECT_TRUE(reader->sawRecords);
}

TEST_F(DataManager, ScreenClassFollowsTheAspectRatio) {
    struct Case {
        int w, h;
        game::KindOfDevice::DEVICE device;
        TheDataManager::PHONE phone;
    };
    using D = game::KindOfDevice::DEVICE;
    using P = TheDataManager::PHONE;
    // Width over height decides: one limit lies between 1.53 and 1.54, the other between 1.78
    // (1920x1080) and 2.0 (2160x1080). A portrait screen is not turned, so 1080x1920 gives 0.56
    // and counts as a tablet.
    const Case cases[] = {{2400, 1080, D::phone_21, P::phone21}, {1920, 1080, D::phone_16, P::phone16},
                          {2048, 1536, D::tablet, P::tablet},    {2160, 1080, D::phone_21, P::phone21},
                          {1080, 1920, D::tablet, P::tablet},    {1530, 1000, D::tablet, P::tablet},
                          {1540, 1000, D::phone_16, P::phone16}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(game::KindOfDevice::eDevice(), c.device) << c.w << "x" << c.h;
        auto* m = AddDataManager();
        EXPECT_EQ(m->ePhone, c.phone) << c.w << "x" << c.h;
        // Removed at once, since no frame is stepped here and a manager left standing would make
        // the next one a duplicate.
        engine::DestroyImmediate(m->gameObject());
    }
}

TEST_F(DataManager, NewGameKeepsTheGoldAndStartsFreshRecords) {
    TheDataManager* m = Launch();
    engine::PlayerPrefs::SetInt("closet_hall", 1);
    m->iPLAYER_COIN(37);
    Collect("brass_key");
    m->GetChapterData(Chapter::chapter1)->thisTheStatusOfPuzzles.SetUnlock("Puzzle12", true);  // queued
    // The old record is still read after the reset, so this handle has to keep it alive.
    auto oldChapter1 = m->GetChapterData(Chapter::chapter1);
    int newGames = 0;
    game::TheEventManager::OnGameEvents.Subscribe([&](game::TheEventManager::GAME_EVENTS e) {
        if (e == game::TheEventManager::GAME_EVENTS::OnNewGame) ++newGames;
    });

    m->ResetAllData();
    Step(5);  // any write still queued from before the reset would land in these frames
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(static_cast<int>(m->iPLAYER_COIN()), 37);
    // The balance is held both in this preference and in the gameData file, and both must say 37
    // although the reset removes other keys.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_gem"), 37);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("closet_hall"));
    auto fresh = m->GetChapterData(Chapter::chapter1);
    EXPECT_NE(fresh, oldChapter1);
    EXPECT_TRUE(fresh->ListPlayerCollectionItem.empty());
    EXPECT_FALSE(oldChapter1->isSubscribedEvents());
    EXPECT_FALSE(Stored("chapter1")) << "a write queued before the reset brought old progress back";
    EXPECT_NE(Stored("gameData")->find("<iCOIN>37</iCOIN>"), std::string::npos);

    Collect("small_gear");
    EXPECT_EQ(fresh->ListPlayerCollectionItem, (std::vector<std::string>{"small_gear"}));
    EXPECT_EQ(oldChapter1->ListPlayerCollectionItem, (std::vector<std::string>{"brass_key"}));
}

TEST_F(DataManager, ADuplicateInALaterSceneLoadsNoSecondSet) {
    TheDataManager* first = Launch();
    first->IsDontDestroyMe(true);
    // The first manager has to outlast the scene change, or the later one would be the only
    // manager and rightly load a set.
    engine::SceneManager::DontDestroyOnLoad(first->gameObject());
    int loaded = 0;
    TheDataManager::OnPlayerDataLoaded.Subscribe([&] { ++loaded; });
    engine::SceneManager::EmptyScene("Chapter1");
    auto* copy = AddDataManager();
    // The copy is gone after these frames, so its pointer must not be used from here on.
    Step(2);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(TheDataManager::GetInstance(), first);
    EXPECT_EQ(engine::SceneManager::FindAll<TheDataManager>().size(), 1u);
    (void)copy;
}

TEST_F(DataManager, DestroyingTheManagerDetachesItsOwnRecords) {
    TheDataManager* m = Launch();
    auto chapter1 = m->GetChapterData(Chapter::chapter1);
    engine::Destroy(m->gameObject());
    // Destroy takes effect during a step, so a frame has to run before the checks.
    Step();
    EXPECT_EQ(TheDataManager::GetInstance(), nullptr);
    EXPECT_FALSE(chapter1->isSubscribedEvents());
    Collect("lamp");
    EXPECT_TRUE(chapter1->ListPlayerCollectionItem.empty());
}

TEST_F(DataManager, TheDebugLogFollowsTheSwitch) {
    Launch(/*debugLog=*/false);
    EXPECT_EQ(LinesWith("Read data successful"), 0);
    EXPECT_EQ(LinesWith("does not exist"), 0);
    // The switch belongs to the manager, so with none present the log must stay shut.
    engine::DestroyImmediate(TheDataManager::GetInstance()->gameObject());
    engine::Log::Clear();
    game::Log::Info("nobody listens");  // no data manager at all
    EXPECT_FALSE(engine::Log::Contains("nobody listens"));
    Launch(/*debugLog=*/true);
    EXPECT_EQ(LinesWith("❌ File gameData does not exist!"), 1);
}

TEST_F(DataManager, TheTargetStorePicksItsInfoAsset) {
    game::InfoGame play, amazon;
    play.ePlatform = game::TheEnumManager::PLATFORM::google_play;
    amazon.ePlatform = game::TheEnumManager::PLATFORM::amazon;
    engine::Settings::Override("store", "amazon");
    TheDataManager* m = Launch();
    EXPECT_EQ(m->INFO_GAME_MANAGER.eTARGET_STORE(), game::TheEnumManager::PLATFORM::amazon);
    EXPECT_EQ(m->CURRENT(), nullptr);  // no asset for the store
    // The null entry sits before the match to show that the search steps over it.
    m->INFO_GAME_MANAGER._list = {&play, nullptr, &amazon};
    EXPECT_EQ(m->CURRENT(), &amazon);
    // No asset in the list has this platform, and the lookup gives null instead of falling back to
    // another one.
    m->INFO_GAME_MANAGER.eTargetStore = game::TheEnumManager::PLATFORM::microsoft_store;
    EXPECT_EQ(m->CURRENT(), nullptr);

    engine::Settings::Override("store", "itch");
    // Adding another manager makes the setting be read again, and the message is expected at once,
    // with no step.
    AddDataManager();
    EXPECT_TRUE(engine::Log::Contains("unknown store 'itch'"));
}

}  // namespace
