#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

// Keeps the list of the maker's other games: shows the cached feed at start-up, then downloads a fresh one
// when the network is reachable, caches it and announces every feed it could read. Lives for the whole run
// from its first creation.
class TheTuvrekPromotionManager : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheTuvrekPromotionManager)

    using PromotionEvent = engine::Event<>;

    // Limits on what a downloaded feed may bring; anything beyond is cut or dropped.
    static constexpr size_t kMaxFeedBytes = 256 * 1024;
    static constexpr size_t kMaxGamesPerList = 50;
    static constexpr size_t kMaxNameBytes = 128;
    static constexpr size_t kMaxDescriptionBytes = 1024;
    static constexpr size_t kMaxUrlBytes = 2048;
    static constexpr size_t kMaxIconBytes = 2 * 1024 * 1024;
    static constexpr int kMaxIconSide = 1024;
    static constexpr int kIconJpegQuality = 75;

    // One game of the feed. Texts only; nothing of it is ever used as a path.
    class GameInfo {
      public:
        std::string name;
        std::string icon;
        std::string download;
        std::string des;

        // The icon cache file: data folder + "/" + icon name + ".png".
        std::string GetSavePath() const;
        // The bare name of that file in the data folder.
        std::string GetSaveName() const;
        // Opens `download` unless it is "" or not an http(s) URL.
        void OpenDownloadLink() const;
        // Sets `ima` to the game's icon: from the icon cache file, or downloaded and then cached.
        engine::Routine IeLoadSprite(engine::Ref<engine::Image> ima) const;
    };

    // A feed: the games listed on Android (and every non-iPhone player) and on the iPhone.
    class PlatformInfo {
      public:
        std::vector<GameInfo> android;
        std::vector<GameInfo> ios;

        // The "ios" list on the iPhone player (the App Store build), else "android".
        const std::vector<GameInfo>& GetList() const;
        int iAndroidTotal() const { return static_cast<int>(android.size()); }
        int iIOSTotal() const { return static_cast<int>(ios.size()); }

        // Reads a feed text. Throws on text that is not JSON; gives nothing for JSON that is no object.
        static std::shared_ptr<PlatformInfo> FromJson(const std::string& text);
    };

    // Holder of the feed cache's place.
    class JsonToFile {
      public:
        static constexpr const char* kFileName = "tuvrek-promotion.json";
        std::string GetSavePath() const;
    };

    static engine::Ref<TheTuvrekPromotionManager> Instance;
    static PromotionEvent OnUpdateGameinfoList;

    bool isInited = false;
    std::string strJsonURL;
    JsonToFile thisJsonToFile;
    std::shared_ptr<PlatformInfo> thisPlatformInfo = std::make_shared<PlatformInfo>();
    bool isDownloadDataFailed = false;

    void Init();
    // Whether the text gave a feed (announced, even when a listener then failed).
    // `source` (the cache's name, the URL or file downloaded) names a document that does not parse.
    bool GetDataFromJson(const std::string& jsonText, const std::string& source = {});
    engine::Routine GetDataFromJsonUrl(std::string url);
    static void PostEvent();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    static void ResetStatics();

  private:
    // The feed URL of this run: the setting "promotion.feedUrl" when set, else the editor field.
    std::string FeedUrl() const;
    void Downloaded(const std::string& text, const std::string& source);
};

}  // namespace game
