/*
 * Fills a list of games from a JSON feed and announces it to listeners. Init tries the cached text
 * first, then starts a routine that gets a newer one from a settings file or over HTTP. Both ways
 * meet in GetDataFromJson, which parses and posts the event, and only the newer text is written
 * back to the cache. The helpers ahead of the class code bound what an entry may bring. Awake
 * settles which instance stays, and Start loads for that one alone.
 */
#include "game/services/TheTuvrekPromotionManager.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/net/HttpClient.h"
#include "engine/services/SettingFile.h"
#include "engine/storage/SecureFileStore.h"
#include "game/ui/Internet.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheTuvrekPromotionManager);

engine::Ref<TheTuvrekPromotionManager> TheTuvrekPromotionManager::Instance;
TheTuvrekPromotionManager::PromotionEvent TheTuvrekPromotionManager::OnUpdateGameinfoList;

namespace {
// Instance and the event are static and outlast a component, so the reset hook has to clear both.
const bool g_registered =
    (engine::StaticReset::Register([] { TheTuvrekPromotionManager::ResetStatics(); }), true);

using GameInfo = TheTuvrekPromotionManager::GameInfo;

// A text member cut to `cap` bytes (at a character boundary); anything but a text reads as "".
std::string TextMember(const nlohmann::json& game, const char* key, size_t cap) {
    auto it = game.find(key);
    if (it == game.end() || !it->is_string()) return {};
    std::string text = it->get<std::string>();
    if (text.size() <= cap) return text;
    // text[end] is the first byte to be cut off. If it is a continuation byte the cut would split
    // a character, so end moves back to the lead byte. With a cap of 4, "abcé" has 5 bytes and
    // text[4] is the second byte of "é", so end becomes 3 and "abc" remains.
    size_t end = cap;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // UTF-8 continuation
    return text.substr(0, end);
}

// A link member: kept only when it is an http(s) URL that fits, else "".
std::string UrlMember(const nlohmann::json& game, const char* key) {
    auto it = game.find(key);
    if (it == game.end() || !it->is_string()) return {};
    std::string url = it->get<std::string>();
    // An empty link leaves here quietly, without the warning for a refused one.
    if (url.empty()) return url;
    if (url.size() > TheTuvrekPromotionManager::kMaxUrlBytes || !engine::HttpClient::IsAllowedUrl(url)) {
        engine::Log::Warning(std::string("promotion: a game's \"") + key +
                             "\" is not an http(s) URL; it is dropped");
        return {};
    }
    return url;
}

std::vector<GameInfo> GameList(const nlohmann::json& feed, const char* key) {
    std::vector<GameInfo> games;
    auto it = feed.find(key);
    // A missing list, or one that is not an array, reads as empty and not as an error, so a feed
    // that names one platform still loads.
    if (it == feed.end() || !it->is_array()) return games;
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_object()) continue;
        // Entries that are not objects were skipped before this test and do not use up the limit.
        // The warning appears only when another object follows the 50th game, so a list of exactly
        // 50 is taken whole without one.
        if (games.size() >= TheTuvrekPromotionManager::kMaxGamesPerList) {
            engine::Log::Warning(std::string("promotion: the \"") + key + "\" list is cut after " +
                                 std::to_string(TheTuvrekPromotionManager::kMaxGamesPerList) + " games");
            break;
        }
        GameInfo game;
        // A game with a missing or refused member stays in the list, with "" in that place, so
        // users of the list must expect empty fields.
        game.name = TextMember(entry, "name", TheTuvrekPromotionManager::kMaxNameBytes);
        game.icon = UrlMember(entry, "icon");
        game.download = UrlMember(entry, "download");
        game.des = TextMember(entry, "des", TheTuvrekPromotionManager::kMaxDescriptionBytes);
        games.push_back(std::move(game));
    }
    return games;
}

bool IsIPhonePlayer() {
    // The store setting decides, not the platform the code was built for; any other value, an
    // unset one included, selects the android list.
    return engine::Settings::GetString("store") == "appstore_ios";
}

}  // namespace

// ---- feed

const std::vector<GameInfo>& TheTuvrekPromotionManager::PlatformInfo::GetList() const {
    return IsIPhonePlayer() ? ios : android;
}

std::shared_ptr<TheTuvrekPromotionManager::PlatformInfo> TheTuvrekPromotionManager::PlatformInfo::FromJson(
    const std::string& text) {
    // The nesting is checked before the parser sees the text. This exception, like the parser's
    // own, is caught and logged in GetDataFromJson.
    if (!engine::NestingLimit::JsonWithin(text)) throw std::runtime_error(engine::NestingLimit::Refusal());
    const nlohmann::json feed = nlohmann::json::parse(text);  // throws on text that is not JSON
    if (!feed.is_object()) return nullptr;
    auto info = std::make_shared<PlatformInfo>();
    info->android = GameList(feed, "android");
    info->ios = GameList(feed, "ios");
    return info;
}

std::string TheTuvrekPromotionManager::JsonToFile::GetSavePath() const {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

// ---- manager

void TheTuvrekPromotionManager::Awake() {
    (void)g_registered;
    // A later copy destroys its own object and leaves Instance alone. Start and OnDestroy compare
    // with Instance too, so that copy neither loads a feed nor clears the reference to the one
    // that stays.
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void TheTuvrekPromotionManager::Start() {
    if (Instance.get() == this) Init();
}

void TheTuvrekPromotionManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

std::string TheTuvrekPromotionManager::FeedUrl() const {
    const std::string fromSettings = engine::Settings::GetString("promotion.feedUrl");
    return fromSettings.empty() ? strJsonURL : fromSettings;
}

void TheTuvrekPromotionManager::Init() {
    // No outcome of the cache step ends Init: a cache that does not open, is too large or does not
    // parse is logged, and the download is still tried.
    if (engine::SecureFileStore::Exists(JsonToFile::kFileName)) {
        std::optional<std::vector<uint8_t>> bytes =
            engine::SecureFileStore::ReadAllBytes(JsonToFile::kFileName);
        if (!bytes)
            engine::Log::Warning(
                "promotion: the feed cache does not open; it is replaced by the next download");
        else if (bytes->size() > kMaxFeedBytes)
            engine::Log::Warning("promotion: the feed cache is larger than a feed may be; it is not read");
        else
            GetDataFromJson(std::string(bytes->begin(), bytes->end()), JsonToFile::kFileName);
    }
    const std::string url = FeedUrl();
    // An empty URL is no reason to stop while a feed file is set, because the routine looks for
    // the file before it uses the URL.
    if (url.empty() && engine::Settings::GetString("promotion.feedFile").empty()) {
        // A build without the maker's server names no feed: that is its configuration, not a failure.
        engine::Log::Info("promotion: this build sets no feed URL; no feed is downloaded");
        return;
    }
    Internet probe;
    if (!probe.isAvailable()) {
        engine::Log::Warning("Không có kết nối internet.");
        return;
    }
    StartRoutine(GetDataFromJsonUrl(url));
}

// The URL is taken by value because the routine goes on after Init has returned; a reference to
// Init's local string would dangle after the first wait.
engine::Routine TheTuvrekPromotionManager::GetDataFromJsonUrl(std::string url) {
    // A feed file named in the settings stands in for the maker's server (offline runs, play scripts).
    const std::string file = engine::Settings::GetString("promotion.feedFile");
    if (!file.empty()) {
        // Waits a frame first, so the file's answer, like that of a request, reaches listeners
        // later and not from inside the call that started the routine.
        engine::NextFrame answer;
        co_await answer;
        std::string text, error;
        if (engine::SettingFile::Read(engine::SettingFile::Path(file), kMaxFeedBytes, text, error)) {
            Downloaded(text, file);
        } else {
            engine::Log::Error("Tải JSON thất bại: " + error);
            isDownloadDataFailed = true;
        }
        co_return;
    }
    engine::HttpOptions options;
    // The cache, the feed file and the response share one limit, 256 * 1024 = 262144 bytes, so a
    // text accepted here is not too large to be read back from the cache.
    options.maxBytes = kMaxFeedBytes;
    options.lane = engine::HttpLane::Documents;  // never behind icon downloads
    std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Get(url, options);
    engine::WaitUntil ended{[request] { return request->isDone(); }};
    // The result, text and error of the request are read only after this wait, once it reports
    // that it is done.
    co_await ended;
    if (request->result() == engine::HttpResult::Success) {
        Downloaded(request->text(), url);
    } else {
        engine::Log::Error("Tải JSON thất bại: " + request->error());
        // The flag records a transfer or file read that failed. A text that arrives but is not a
        // feed is only logged, in Downloaded.
        isDownloadDataFailed = true;
    }
}

void TheTuvrekPromotionManager::Downloaded(const std::string& text, const std::string& source) {
    // Cached only once it reads as a feed: a broken download must not cost the next offline start its tiles.
    if (!GetDataFromJson(text, source)) {
        engine::Log::Warning("promotion: the downloaded feed is not a feed; the cached one is kept");
        return;
    }
    // The text is stored as received, not as the trimmed lists, so the limits on entries are
    // applied again each time the cache is read.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (!engine::SecureFileStore::WriteAllBytes(JsonToFile::kFileName, bytes))
        engine::Log::Warning("promotion: the feed could not be cached");
}

bool TheTuvrekPromotionManager::GetDataFromJson(const std::string& jsonText, const std::string& source) {
    if (jsonText.empty()) {
        engine::Log::Error("Dữ liệu JSON bị thiếu hoặc không hợp lệ.");
        return false;
    }
    bool read = false;
    try {
        thisPlatformInfo = PlatformInfo::FromJson(jsonText);
        // Set before the event is posted: if a listener throws, the catch below logs it, but the
        // feed still counts as read and Downloaded goes on to cache it.
        read = thisPlatformInfo != nullptr;
        if (read) {
            engine::Log::Info("Đã xử lý JSON thành công!");
            PostEvent();
        } else {
            engine::Log::Error("Không thể phân tích dữ liệu JSON.");
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Lỗi phân tích JSON: " + (source.empty() ? "" : source + ": ") + e.what());
    }
    return read;
}

void TheTuvrekPromotionManager::PostEvent() {
    // The event carries no data, so the new list has to be in thisPlatformInfo before this call.
    if (OnUpdateGameinfoList.Count() > 0) OnUpdateGameinfoList.Post();
}

void TheTuvrekPromotionManager::VisitFields(engine::FieldVisitor& v) {
    // Only these two fields are shown to the visitor; the loaded list and the failure flag belong
    // to the run and are left out.
    v("isInited", isInited);
    v("strJsonURL", strJsonURL);
}

void TheTuvrekPromotionManager::ResetStatics() {
    Instance.reset();
    OnUpdateGameinfoList.Clear();
}

}  // namespace game
