// Every reader of files the game does not ship refuses a deeply nested document with its usual one line,
// and the game keeps its defaults.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/InputActionAsset.h"
#include "engine/services/RemoteConfigStandIn.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/XmlArchive.h"
#include "game/foundation/GameData.h"
#include "game/services/TheTuvrekPromotionManager.h"

namespace {
using namespace engine;

// Feeds each reader a document nested 100,000 levels deep, far over the limit of 256, and expects
// an ordinary refusal instead of a crash. The fixture gives every test its own temporary folder as
// the persistent data path, with a reset engine and an empty log. Readers report in different
// ways, through an error string, a log line or an exception, but all use the same wording for the
// depth.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// An object whose one member holds arrays 100,000 deep.
const std::string kDeepJson = R"({"a": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}";
// The shared part of the message; each test adds the prefix of its reader, such as the path, so a
// change of wording is made here once.
const std::string kRefusal = "nested deeper than 256 levels";

class DeepDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/deep_documents_XXXXXX";
        dir = mkdtemp(tmpl);
        Engine::Reset();
        Application::persistentDataPath(dir);
        Log::Clear();
    }
    void TearDown() override {
        // The engine is reset before the folder is removed, so that it is not still running on
        // files that are being deleted.
        Engine::Reset();
        std::filesystem::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }
    std::string dir;
};

TEST_F(DeepDocuments, SettingsFileIsRefusedNamingItAndTheOtherLayersStay) {
    // Set before the load, so that finding 640 afterwards shows that the refused file did not
    // disturb the overrides.
    Settings::Override("window.width", 640);
    const std::string path = Write("settings.json", kDeepJson);
    Settings::Load("", dir);
    EXPECT_TRUE(Log::Contains("settings: " + path + " is " + kRefusal));
    EXPECT_EQ(Settings::GetInt("window.width"), 640);
}

TEST_F(DeepDocuments, InputSetFileIsRefusedNamingIt) {
    const std::string path = Write("input.json", kDeepJson);
    std::string error;
    EXPECT_FALSE(InputActionAsset::LoadFromFile(path, error));
    EXPECT_EQ(error, path + ": " + kRefusal);
}

TEST_F(DeepDocuments, RemoteValuesDocumentIsRefused) {
    std::map<std::string, RemoteConfigValue> values;
    std::string error;
    EXPECT_FALSE(RemoteConfigStandIn::ParseDocument(kDeepJson, values, error));
    EXPECT_EQ(error, "the document is " + kRefusal);
}

TEST_F(DeepDocuments, PreferenceFileIsKeptAsideAndReadsAsEmpty) {
    // player_gem is valid and comes before the deep part. Reading the default 7 and not 3 shows
    // that nothing of a refused file is used.
    Write("prefs.json", R"({"player_gem": 3, "x": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}");
    EXPECT_EQ(PlayerPrefs::GetInt("player_gem", 7), 7);
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json.bad"));
    EXPECT_TRUE(Log::Contains("prefs.json is " + kRefusal));
}

TEST_F(DeepDocuments, SaveRecordIsRefusedWhole) {
    // Here the depth comes from nested elements, as the save record is XML and not JSON.
    const std::string xml = "<GameData>" + Repeat("<a>", 100000) + Repeat("</a>", 100000) + "</GameData>";
    game::GameData record;
    std::string error;
    EXPECT_FALSE(XmlArchive::Read(xml, game::GameData::kXmlRoot, record, error));
    EXPECT_EQ(error, kRefusal);
}

TEST_F(DeepDocuments, PromotionFeedIsRefusedAsNotReadable) {
    try {
        game::TheTuvrekPromotionManager::PlatformInfo::FromJson(kDeepJson);
        // Without this line the test would pass if nothing was thrown.
        ADD_FAILURE() << "a deep feed was read";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), kRefusal);
    }
}

// The refusal names the document a player's folder or the network gave: the cached feed, the remote source.
TEST_F(DeepDocuments, CachedFeedAndRemoteSourceAreNamedWhenRefused) {
    game::TheTuvrekPromotionManager manager;
    EXPECT_FALSE(manager.GetDataFromJson(kDeepJson, "tuvrek-promotion.json"));
    EXPECT_TRUE(Log::Contains("Lỗi phân tích JSON: tuvrek-promotion.json: " + kRefusal));

    const std::string path = Write("remote.json", kDeepJson);
    Settings::Override("remoteConfig.source", path);
    RemoteConfigStandIn client;
    std::optional<RemoteFetchStatus> status;
    client.FetchAsync(0.0, [&](RemoteFetchStatus s) { status = s; });
    // The result comes through a callback, so frames are stepped until it arrives, ten at most. If
    // it never does, status stays empty and the comparison below fails.
    for (int i = 0; i < 10 && !status; ++i) Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(status, RemoteFetchStatus::Failure);
    // Each layer adds its own prefix: the fetch, then the path of the source, then the parser's
    // message.
    EXPECT_TRUE(Log::Contains("remote config: fetch failed: " + path + ": the document is " + kRefusal));
}

}  // namespace
