// Cross-promotion: icon names, reading feeds that cannot be trusted, the cache and the download at start-up,
// the tile list and its tiles, the store button and the icon cache.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/Sprite.h"
#include "engine/services/RemoteConfigStandIn.h"
#include "engine/storage/ImageCodec.h"
#include "game/services/PromotionNames.h"
#include "game/services/TheTuvrekPromotionManager.h"
#include "game/services/TheTuvrekPromotionUI.h"
#include "game/services/TrackUI.h"
#include "services_fixture.h"

using game::PromotionIconName;
using game::TheTuvrekPromotionManager;
using game::TheTuvrekPromotionUI;
using game::TrackUI;
using Manager = TheTuvrekPromotionManager;

namespace {

// The second android game has neither icon nor link, which the button test uses, and the lists
// differ in length and names so that taking the wrong platform shows.
const char* kFeed = R"({
    "android": [
        {"name": "My Game 2", "icon": "https://cdn.example/mygame2.png", "download": "https://store.example/mygame2", "des": "Two"},
        {"name": "Quiet Pier", "icon": "", "download": "", "des": "No link"}
    ],
    "ios": [
        {"name": "Only iOS", "icon": "", "download": "https://apps.example/ios", "des": "iPhone"}
    ]
})";

std::vector<uint8_t> Picture(int width, int height) {
    engine::SpriteImage image;
    image.width = width;
    image.height = height;
    // One value fills the four bytes of every pixel. The cast comes first so that the product is
    // computed in size_t and not in int.
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
    return engine::ImageCodec::EncodeJpeg(image, 90);
}

class PromotionTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Some tests call TearDown and SetUp again on the same fixture, so the records of the
        // previous round have to be emptied here.
        requested.clear();
        replies.clear();
        // The provider reads the member when it is asked, so a test can go offline simply by
        // assigning `reachable`, even after this point.
        engine::Reachability::SetProviderForTests([this] { return reachable; });
        // The client calls this from its worker threads while the test reads and changes the same
        // containers, hence the lock. A URL nobody has served gives a connection error, so the
        // tests stay off the real network.
        engine::HttpClient::SetTransportForTests([this](const std::string& url, const engine::HttpOptions&) {
            std::lock_guard lock(mutex);
            // The request is noted before the reply is looked up, so failed downloads count as
            // well.
            requested.push_back(url);
            auto it = replies.find(url);
            if (it != replies.end()) return it->second;
            return engine::HttpReply{
                engine::HttpResult::ConnectionError, 0, {}, "Cannot resolve destination host"};
        });
        engine::Settings::Override("promotion.feedUrl", "https://feed.example/promotion.json");
    }

    void Serve(const std::string& url, std::string body) {
        std::lock_guard lock(mutex);
        replies[url] = engine::HttpReply{engine::HttpResult::Success, 200, std::move(body), {}};
    }
    void Serve(const std::string& url, const std::vector<uint8_t>& bytes) {
        // Building the string from a pair of iterators keeps zero bytes, which picture data may
        // contain.
        Serve(url, std::string(bytes.begin(), bytes.end()));
    }
    int Requests(const std::string& url) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(requested.begin(), requested.end(), url));
    }
    // Steps frames until `done` holds; the workers answer in real time.
    static void StepUntil(const std::function<bool()>& done) {
        // A condition that never comes true ends the wait after ten seconds. Nothing fails here,
        // so the caller has to check the outcome itself.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            // The pause gives the workers time to answer; stepping without it would run through
            // many frames before a reply arrives.
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Step();
    }

    static Manager* AddManager(const std::string& name = "PromotionManager") {
        return engine::SceneManager::CreateGameObject(name)->AddComponent<Manager>();
    }
    // A list with a template tile (inactive, scaled by a half) and an empty group.
    TheTuvrekPromotionUI* AddList() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("PromotionList");
        group = root->AddChild(std::make_unique<engine::GameObject>("Group"));
        auto sampleObject = std::make_unique<engine::GameObject>("TileSample");
        // The template is switched off before its components are added, so that it does not act as
        // a tile itself.
        sampleObject->SetActive(false);
        sampleObject->transform().localScale({0.5f, 0.5f, 1});
        TrackUI* tile = sampleObject->AddComponent<TrackUI>();
        tile->buButtonDownload = sampleObject->AddComponent<engine::Button>();
        tile->txtName = sampleObject->AddChild(std::make_unique<engine::GameObject>("Name"))
                            ->AddComponent<engine::Text>();
        tile->txtDes =
            sampleObject->AddChild(std::make_unique<engine::GameObject>("Des"))->AddComponent<engine::Text>();
        tile->imaIcon = sampleObject->AddChild(std::make_unique<engine::GameObject>("Icon"))
                            ->AddComponent<engine::Image>();
        // Ownership passes to the root here and sampleObject is empty afterwards. The fields of
        // the tile have to be wired before this line, and later code uses the returned pointer.
        sample = root->AddChild(std::move(sampleObject));
        TheTuvrekPromotionUI* ui = root->AddComponent<TheTuvrekPromotionUI>();
        ui->objTrackUISample = sample;
        ui->tranGroup = group;
        return ui;
    }
    static std::vector<std::string> Names(const TheTuvrekPromotionUI& ui) {
        std::vector<std::string> out;
        // Handles whose tile is gone are passed over, so the names are those of living tiles.
        for (const auto& tile : ui.ListTrackUI)
            if (tile) out.push_back(tile->txtName->text);
        return out;
    }

    engine::NetworkReachability reachable = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::mutex mutex;
    std::map<std::string, engine::HttpReply> replies;
    std::vector<std::string> requested;
    engine::GameObject* group = nullptr;
    engine::GameObject* sample = nullptr;
};

TEST_F(PromotionTest, IconNamesNeverLeaveTheDataFolder) {
    // Letters become small, and spaces and slashes go. From "../../etc/passwd" the double dots go
    // too, leaving "etcpasswd", while the single dot inside "v1.2" stays.
    struct Case {
        const char* game;
        const char* icon;
    } cases[] = {
        {"My Game 2", "mygame2"},
        {"Lantern_Keep-3", "lantern_keep-3"},
        {"../../etc/passwd", "etcpasswd"},
        {"a/b\\c", "abc"},
        {"v1.2", "v1.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(PromotionIconName(c.game), c.icon) << c.game;
    // These names are empty, start with a dot or hold characters that are not taken into a file
    // name, so they get a made-up name. Comparing rfind(text, 0) with 0 is a test for a prefix.
    for (const char* odd : {"", "....", ".hidden", "Ếch Vàng", "a:b", "x\ny"}) {
        const std::string name = PromotionIconName(odd);
        EXPECT_EQ(name.rfind("icon-", 0), 0u) << odd;
        EXPECT_EQ(name, PromotionIconName(odd)) << "the same game always gets the same file";
    }
    // Two unusable names must still give two files, or one game would show the other's cached
    // icon.
    EXPECT_NE(PromotionIconName(""), PromotionIconName("...."));
    EXPECT_EQ(PromotionIconName(std::string(65, 'a')).rfind("icon-", 0), 0u);

    Manager::GameInfo game;
    game.name = "My Game 2";
    EXPECT_EQ(game.GetSavePath(), dir + "/mygame2.png");
    EXPECT_EQ(Manager::JsonToFile().GetSavePath(), dir + "/tuvrek-promotion.json");
}

TEST_F(PromotionTest, AFeedIsReadDefensively) {
    auto feed = Manager::PlatformInfo::FromJson(kFeed);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->iAndroidTotal(), 2);
    EXPECT_EQ(feed->iIOSTotal(), 1);
    EXPECT_EQ(feed->android[0].name, "My Game 2");
    EXPECT_EQ(feed->android[0].icon, "https://cdn.example/mygame2.png");

    // Two kinds of bad input are kept apart: valid JSON that is not an object gives an empty
    // result, while text that cannot be parsed throws. GetDataFromJson logs a different line for
    // each.
    EXPECT_FALSE(Manager::PlatformInfo::FromJson("null"));
    EXPECT_FALSE(Manager::PlatformInfo::FromJson("[1, 2]"));
    EXPECT_THROW(Manager::PlatformInfo::FromJson("{\"android\": ["), std::exception);

    // Wrong types cost as little as possible. The number as a name becomes an empty text, the
    // string among the games is dropped, so three entries give two, and an object in place of a
    // list counts as an empty list.
    auto odd = Manager::PlatformInfo::FromJson(R"json({
        "android": [
            {"name": 7, "icon": "file:///etc/passwd", "download": "javascript:alert(1)", "des": ["x"]},
            "not a game",
            {"name": "Fine", "download": "mailto:someone@example.com"}
        ],
        "ios": {"not": "a list"}
    })json");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->android.size(), 2u);
    EXPECT_EQ(odd->android[0].name, "");
    EXPECT_EQ(odd->android[0].icon, "") << "only http(s) links are kept";
    EXPECT_EQ(odd->android[0].download, "");
    EXPECT_EQ(odd->android[1].name, "Fine");
    EXPECT_EQ(odd->android[1].download, "");
    EXPECT_TRUE(odd->ios.empty());

    // 80 games with names of 500 bytes go over both limits. The surplus is cut off and the feed as
    // a whole is still accepted.
    std::string many = R"({"android": [)";
    for (int i = 0; i < 80; ++i)
        many += std::string(i ? "," : "") + R"({"name": ")" + std::string(500, 'n') + "\"}";
    many += "]}";
    auto big = Manager::PlatformInfo::FromJson(many);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->android.size(), Manager::kMaxGamesPerList);
    EXPECT_EQ(big->android[0].name.size(), Manager::kMaxNameBytes);
}

TEST_F(PromotionTest, ParsingAnnouncesOnlyAReadableFeedAndKeepsTheLastGoodOneOtherwise) {
    // Being offline keeps the start-up download from announcing a feed of its own, so `posts`
    // counts the calls made below and nothing else.
    reachable = engine::NetworkReachability::NotReachable;
    Manager* manager = AddManager();
    int posts = 0;
    Manager::OnUpdateGameinfoList.Subscribe([&] { ++posts; });

    manager->GetDataFromJson(kFeed);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(LinesWith("Đã xử lý JSON thành công!"), 1);

    // Empty and broken text both leave the earlier feed in place, which the count of two android
    // games after them confirms.
    manager->GetDataFromJson("");
    EXPECT_EQ(LinesWith("Dữ liệu JSON bị thiếu hoặc không hợp lệ."), 1);
    manager->GetDataFromJson("{broken");
    EXPECT_EQ(LinesWith("Lỗi phân tích JSON: "), 1);
    ASSERT_TRUE(manager->thisPlatformInfo);
    EXPECT_EQ(manager->thisPlatformInfo->iAndroidTotal(), 2);
    EXPECT_EQ(posts, 1);

    // This differs from the broken text above: "null" parses without an error but holds no feed,
    // so the stored one is cleared. Still nothing is announced.
    manager->GetDataFromJson("null");
    EXPECT_EQ(LinesWith("Không thể phân tích dữ liệu JSON."), 1);
    EXPECT_FALSE(manager->thisPlatformInfo);
    EXPECT_EQ(posts, 1);

    // The listeners run inside the same error handling as the parsing, so an exception from one is
    // logged with the parse error's prefix and does not reach the caller.
    Manager::OnUpdateGameinfoList.Subscribe([] { throw std::runtime_error("listener broke"); });
    manager->GetDataFromJson(kFeed);
    EXPECT_EQ(LinesWith("Lỗi phân tích JSON: listener broke"), 1);
}

TEST_F(PromotionTest, AtStartUpTheCachedFeedShowsFirstThenTheDownloadReplacesAndRecachesIt) {
    Store("tuvrek-promotion.json", R"({"android": [{"name": "Cached"}]})");
    Serve("https://feed.example/promotion.json", kFeed);
    TheTuvrekPromotionUI* ui = AddList();
    Manager* manager = AddManager();
    std::vector<std::vector<std::string>> seen;
    // The subscription has to be in place before the first Step, because the cached feed is
    // announced during that frame. `seen` then holds one entry for the cache and one for the
    // download.
    Manager::OnUpdateGameinfoList.Subscribe([&] { seen.push_back(Names(*ui)); });
    Step();
    ASSERT_EQ(Names(*ui), (std::vector<std::string>{"Cached"}));
    StepUntil([&] { return seen.size() == 2; });
    EXPECT_EQ(Names(*ui), (std::vector<std::string>{"My Game 2", "Quiet Pier"}));
    // The cache gets the downloaded text byte for byte, not a version written again from the
    // parsed feed.
    EXPECT_EQ(Stored("tuvrek-promotion.json"), std::string(kFeed));
    EXPECT_FALSE(manager->isDownloadDataFailed);
}

TEST_F(PromotionTest, AFailedDownloadKeepsTheCachedFeedAndNoNetworkSendsNothing) {
    Store("tuvrek-promotion.json", kFeed);
    Manager* manager = AddManager();
    Step();
    // No reply was served for the feed URL, so the transport answers with its connection error.
    StepUntil([&] { return manager->isDownloadDataFailed; });
    EXPECT_EQ(LinesWith("Tải JSON thất bại: Cannot resolve destination host"), 1);
    EXPECT_EQ(manager->thisPlatformInfo->iAndroidTotal(), 2);
    EXPECT_EQ(Stored("tuvrek-promotion.json"), std::string(kFeed));

    // The second half needs a fresh start, so the fixture is taken down and set up by hand.
    // `data`, the fakes and the recorded requests are new after this, and the manager has to be
    // created again.
    TearDown();
    SetUp();
    reachable = engine::NetworkReachability::NotReachable;
    Store("tuvrek-promotion.json", kFeed);
    manager = AddManager();
    Step(10);
    EXPECT_EQ(LinesWith("Không có kết nối internet."), 1);
    EXPECT_EQ(Requests("https://feed.example/promotion.json"), 0);
    EXPECT_EQ(manager->thisPlatformInfo->iAndroidTotal(), 2);
}

TEST_F(PromotionTest, OnlyADownloadThatGivesAFeedReplacesTheCachedOne) {
    // One body cannot be parsed, the other two are valid JSON without a feed. A check for parse
    // errors alone would let those two overwrite the cache.
    for (const char* download : {"{broken", "null", "[1, 2]"}) {
        TearDown();
        SetUp();
        reachable = engine::NetworkReachability::ReachableViaLocalAreaNetwork;  // the last round went offline
        Store("tuvrek-promotion.json", kFeed);
        Serve("https://feed.example/promotion.json", download);
        AddManager();
        StepUntil([&] { return Requests("https://feed.example/promotion.json") == 1; });
        // If the request had not been made, the cache would be unchanged for the wrong reason and
        // the comparison below would prove nothing.
        ASSERT_EQ(Requests("https://feed.example/promotion.json"), 1) << download << ": no download was made";
        // The request is recorded before its reply is handled, so a few more frames let the
        // manager take the reply in.
        Step(5);
        EXPECT_EQ(Stored("tuvrek-promotion.json"), std::string(kFeed)) << download;

        // The next start, offline, still shows the good feed.
        TearDown();
        SetUp();
        reachable = engine::NetworkReachability::NotReachable;
        Store("tuvrek-promotion.json", kFeed);
        Manager* next = AddManager();
        Step(2);
        ASSERT_TRUE(next->thisPlatformInfo) << download;
        EXPECT_EQ(next->thisPlatformInfo->iAndroidTotal(), 2) << download;
    }
}

TEST_F(PromotionTest, ABuildWithoutAFeedUrlSaysSoOnceAndNeitherProbesNorDownloads) {
    engine::Settings::Override("promotion.feedUrl", "");
    Store("tuvrek-promotion.json", kFeed);
    // Offline on purpose: a manager that probed the network before looking at the URL would log
    // the missing connection.
    reachable = engine::NetworkReachability::NotReachable;
    Manager* manager = AddManager();
    Step(10);
    EXPECT_EQ(LinesWith("promotion: this build sets no feed URL"), 1);
    EXPECT_EQ(LinesWith("Lỗi khi tải dữ liệu từ URL"), 0);
    EXPECT_EQ(LinesWith("Không có kết nối internet."), 0) << "no network is needed for no download";
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(manager->thisPlatformInfo->iAndroidTotal(), 2) << "the cached feed still shows";
}

TEST_F(PromotionTest, TheFeedAndTheRemoteValuesNeverWaitBehindIconDownloads) {
    // Icon downloads that hang until released, more of them than the client has workers.
    std::atomic<bool> release{false};
    engine::HttpClient::SetTransportForTests([&](const std::string& url, const engine::HttpOptions&) {
        // The icon branch waits before the lock is taken. Waiting with the mutex held would block
        // the feed's request as well, and the test would fail for a reason of its own.
        if (url.find("/icon") != std::string::npos) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return engine::HttpReply{engine::HttpResult::ConnectionError, 0, {}, "released"};
        }
        std::lock_guard lock(mutex);
        auto it = replies.find(url);
        return it != replies.end() ? it->second
                                   : engine::HttpReply{engine::HttpResult::ConnectionError, 0, {}, "unknown"};
    });
    Serve("https://feed.example/promotion.json", kFeed);
    Serve("https://config.example/remote.json", R"({"skip_puzzle_coin_price": 40})");
    engine::GameObject* host = engine::SceneManager::CreateGameObject("IconHost");
    // The button has no part in the test; it is merely a component on which the icon routines can
    // run.
    engine::Component* runner = host->AddComponent<engine::Button>();
    for (int i = 0; i < 8; ++i) {
        Manager::GameInfo game;
        game.name = "Slow " + std::to_string(i);
        game.icon = "https://cdn.example/icon" + std::to_string(i) + ".png";
        runner->StartRoutine(game.IeLoadSprite({}));
    }
    // This frame starts the icon downloads before the manager exists, so they are ahead of the
    // feed and the remote values.
    Step();

    Manager* manager = AddManager();
    int posts = 0;
    Manager::OnUpdateGameinfoList.Subscribe([&] { ++posts; });
    engine::Settings::Override("remoteConfig.source", "https://config.example/remote.json");
    engine::RemoteConfigStandIn config;
    std::optional<engine::RemoteFetchStatus> fetched;
    config.FetchAsync(0.0, [&](engine::RemoteFetchStatus s) { fetched = s; });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The loop ends as soon as both have arrived, or after three seconds, and the icons hang the
    // whole time.
    while ((posts == 0 || !fetched) && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The outcome is fixed before the icons are released. Read later, it could count an arrival
    // that had in fact been waiting behind them.
    const bool bothArrived = posts == 1 && fetched == engine::RemoteFetchStatus::Success;
    // The flag is raised before Reset, because a worker in the icon branch loops until it is set.
    // The transport also refers to this local flag, so the downloads are ended within the test.
    release = true;
    engine::HttpClient::Reset();
    Step();
    EXPECT_TRUE(bothArrived) << "feed announced " << posts << " times, remote values "
                             << (fetched ? "fetched" : "still waiting");
    EXPECT_EQ(manager->thisPlatformInfo->iAndroidTotal(), 2);
}

TEST_F(PromotionTest, ASecondManagerDestroysItsOwnObjectAndTheFirstKeepsItsFeed) {
    reachable = engine::NetworkReachability::NotReachable;
    Manager* first = AddManager();
    Step();
    first->GetDataFromJson(kFeed);
    Manager* second = AddManager("PromotionManager2");
    // The second manager finds the instance taken when it starts, and the frames give the
    // destruction of its object time to take effect.
    Step(2);
    EXPECT_EQ(Manager::Instance.get(), first);
    EXPECT_EQ(first->thisPlatformInfo->iAndroidTotal(), 2);
    EXPECT_EQ(engine::SceneManager::FindFirstActive<Manager>(), first);
    (void)second;
}

TEST_F(PromotionTest, TheListBuildsOneTilePerGameOfThePlatformAndHidesTheTemplate) {
    reachable = engine::NetworkReachability::NotReachable;
    Manager* manager = AddManager();
    TheTuvrekPromotionUI* ui = AddList();
    // AddList leaves the template inactive. Switching it on here shows that the list hides it
    // without help.
    sample->SetActive(true);
    Step();
    manager->GetDataFromJson(kFeed);
    Step();
    EXPECT_EQ(Names(*ui), (std::vector<std::string>{"My Game 2", "Quiet Pier"}));
    EXPECT_FALSE(sample->activeSelf());
    ASSERT_EQ(group->transform().childCount(), 2);
    for (const auto& tile : ui->ListTrackUI) {
        EXPECT_EQ(tile->transform().parent(), &group->transform());
        // The half scale comes from the template and must survive the move under the group.
        EXPECT_FLOAT_EQ(tile->transform().localScale().x, 0.5f);
        // A copy of a hidden template would be hidden too, so the list has to switch each tile on.
        EXPECT_TRUE(tile->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(ui->ListTrackUI[1]->txtDes->text, "No link");
    // Tile names count from 1 while the list counts from 0.
    EXPECT_EQ(ui->ListTrackUI[0]->gameObject()->name(), "Tile1");

    manager->GetDataFromJson(R"({"android": [], "ios": []})");
    Step();
    EXPECT_TRUE(ui->ListTrackUI.empty());
    EXPECT_EQ(group->transform().childCount(), 0) << "the previous tiles are destroyed";

    // The platform is looked up at each rebuild, so changing the store setting is enough and the
    // same manager and list now show the ios games.
    engine::Settings::Override("store", "appstore_ios");
    manager->GetDataFromJson(kFeed);
    Step();
    EXPECT_EQ(Names(*ui), (std::vector<std::string>{"Only iOS"}));
}

TEST_F(PromotionTest, TheStoreButtonOpensTheGamesLinkAndAnEmptyLinkOpensNothing) {
    reachable = engine::NetworkReachability::NotReachable;
    Manager* manager = AddManager();
    TheTuvrekPromotionUI* ui = AddList();
    Step();
    manager->GetDataFromJson(kFeed);
    Step();
    ASSERT_EQ(ui->ListTrackUI.size(), 2u);
    // Tile 1 is "Quiet Pier", whose link is empty. It is pressed first, so that the list of opened
    // links is still empty when checked.
    ui->ListTrackUI[1]->buButtonDownload->onClick.Post();
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    ui->ListTrackUI[0]->buButtonDownload->onClick.Post();
    EXPECT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{"https://store.example/mygame2"}));
}

TEST_F(PromotionTest, AnIconIsDownloadedOnceCachedAsJpegAndReadFromTheCacheAfterwards) {
    // Offline holds back the feed download alone. The icon is still requested through the
    // transport, which serves it here.
    reachable = engine::NetworkReachability::NotReachable;
    Serve("https://cdn.example/mygame2.png", Picture(8, 6));
    Manager* manager = AddManager();
    TheTuvrekPromotionUI* ui = AddList();
    Step();
    manager->GetDataFromJson(kFeed);
    Step();
    // This pointer is good until the next rebuild, which destroys the tiles. That is why the image
    // is fetched anew after each GetDataFromJson below.
    engine::Image* icon = ui->ListTrackUI[0]->imaIcon.get();
    // The template has no sprite, so a null sprite means that the icon has not arrived yet.
    StepUntil([&] { return icon->sprite != nullptr; });
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->pixelSize().x, 8);
    EXPECT_EQ(icon->sprite->pivot.x, 0);
    EXPECT_EQ(icon->sprite->pivot.y, 0);
    // The cache file is written by a worker, so the read has to wait until the writing is done.
    engine::SecureFileStore::Flush();
    auto cached = engine::SecureFileStore::ReadAllBytes("mygame2.png");
    ASSERT_TRUE(cached);
    ASSERT_GE(cached->size(), 2u);
    // FF D8 are the two bytes that open a JPEG, so the file holds the encoded picture whatever its
    // ending says.
    EXPECT_EQ((*cached)[0], 0xFF);
    EXPECT_EQ((*cached)[1], 0xD8) << "JPEG bytes under the .png name";
    EXPECT_EQ(Requests("https://cdn.example/mygame2.png"), 1);

    manager->GetDataFromJson(kFeed);  // new tiles: their icons come from the cache file
    Step();
    engine::Image* again = ui->ListTrackUI[0]->imaIcon.get();
    StepUntil([&] { return again->sprite != nullptr; });
    EXPECT_NE(again->sprite, nullptr);
    // Still one request in total: the second set of tiles took the icon from the file.
    EXPECT_EQ(Requests("https://cdn.example/mygame2.png"), 1);

    // Every later rebuild reads the same cache file: it shows the sprite made from it before, so menu
    // visits and feeds do not pile up copies of the picture for the rest of the run.
    const engine::Sprite* fromCache = again->sprite;
    manager->GetDataFromJson(kFeed);
    Step();
    engine::Image* third = ui->ListTrackUI[0]->imaIcon.get();
    StepUntil([&] { return third->sprite != nullptr; });
    // The addresses are compared, not the pictures: a second sprite with equal pixels would fail.
    EXPECT_EQ(third->sprite, fromCache);
}

TEST_F(PromotionTest, ABadIconLeavesTheTemplatePictureAndABrokenCacheFileIsFetchedAgain) {
    reachable = engine::NetworkReachability::NotReachable;
    Manager* manager = AddManager();
    TheTuvrekPromotionUI* ui = AddList();
    Step();

    // An empty body means that nothing is served, so the transport's connection error appears. The
    // second body arrives but cannot be decoded, and the third is a real JPEG that is too wide at
    // 2000 pixels.
    struct Case {
        std::string body;
        const char* log;
    } cases[] = {
        {"", "Error downloading image: Cannot resolve destination host"},
        {"<html>not a picture</html>", "Error downloading image: not a picture"},
        {std::string(reinterpret_cast<const char*>(Picture(2000, 1).data()), Picture(2000, 1).size()),
         "larger than an icon may be"},
    };
    for (const Case& c : cases) {
        {
            // The inner block releases the lock before Serve, which takes the same mutex. A
            // std::mutex cannot be locked twice by one thread, so a wider scope would hang the
            // test.
            std::lock_guard lock(mutex);
            replies.clear();
        }
        if (!c.body.empty()) Serve("https://cdn.example/mygame2.png", c.body);
        // Lines from the previous case would otherwise remain in the log and be mixed with those
        // of this one.
        engine::Log::Clear();
        manager->GetDataFromJson(kFeed);
        Step();
        StepUntil([&] { return LinesWith(c.log) > 0; });
        EXPECT_EQ(LinesWith(c.log), 1) << c.log;
        EXPECT_EQ(ui->ListTrackUI[0]->imaIcon->sprite, nullptr);
        // A rejected picture must leave no file, or the next start would read it from the cache
        // and not try the download again.
        EXPECT_FALSE(engine::SecureFileStore::Exists("mygame2.png"));
    }

    // The file exists but is no picture. It must not block the icon for good: the manager logs it
    // as unusable, downloads the icon again and shows that one.
    Store("mygame2.png", "garbage");
    Serve("https://cdn.example/mygame2.png", Picture(4, 4));
    manager->GetDataFromJson(kFeed);
    Step();
    engine::Image* icon = ui->ListTrackUI[0]->imaIcon.get();
    StepUntil([&] { return icon->sprite != nullptr; });
    EXPECT_NE(icon->sprite, nullptr);
    EXPECT_EQ(LinesWith("icon cache mygame2.png is unusable"), 1);
}

}  // namespace
