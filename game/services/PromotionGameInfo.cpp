// The icon and store link of one game of the promotion feed.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/SecureFileStore.h"
#include "engine/ui/Image.h"
#include "game/services/PromotionNames.h"
#include "game/services/TheTuvrekPromotionManager.h"

namespace game {

namespace {
using Manager = TheTuvrekPromotionManager;

// The icons made so far, by sprite id, with the size and hash of the bytes each was made from. Sprites made
// at run time live for the whole run, so each tile's load of the same icon (every menu visit, every feed)
// reuses the one made before instead of piling up another copy of the picture.
struct KnownIcon {
    size_t size = 0;
    uint64_t hash = 0;
    engine::Sprite* sprite = nullptr;
};
std::map<std::string, KnownIcon>& KnownIcons() {
    static std::map<std::string, KnownIcon> icons;
    static const bool registered = (engine::StaticReset::Register([] { icons.clear(); }), true);
    (void)registered;
    return icons;
}

uint64_t HashOf(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// A sprite of the whole picture with its pivot at (0, 0); null when the bytes are no picture or a larger
// one than an icon may be.
engine::Sprite* NewIconSprite(const std::string& id, const std::vector<uint8_t>& bytes, std::string& error) {
    int width = 0, height = 0;
    if (!engine::ImageCodec::ReadSize(bytes, width, height)) {
        error = "not a picture";
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > Manager::kMaxIconSide || height > Manager::kMaxIconSide) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", larger than an icon may be";
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::CreateFromEncoded(id, bytes);
    if (!sprite) {
        error = "the picture does not decode";
        return nullptr;
    }
    sprite->pivot = {0, 0};
    return sprite;
}

// The icon sprite of `bytes`; the same bytes under the same id give the same sprite.
engine::Sprite* IconSprite(const std::string& id, const std::vector<uint8_t>& bytes, std::string& error) {
    const uint64_t hash = HashOf(bytes);
    KnownIcon& known = KnownIcons()[id];
    if (known.sprite && known.size == bytes.size() && known.hash == hash) return known.sprite;
    engine::Sprite* sprite = NewIconSprite(id, bytes, error);
    if (sprite) known = KnownIcon{bytes.size(), hash, sprite};
    return sprite;
}
}  // namespace

std::string Manager::GameInfo::GetSaveName() const {
    return PromotionIconName(name) + ".png";
}

std::string Manager::GameInfo::GetSavePath() const {
    return engine::Application::persistentDataPath() + "/" + GetSaveName();
}

void Manager::GameInfo::OpenDownloadLink() const {
    if (download.empty()) return;
    if (!engine::HttpClient::IsAllowedUrl(download)) {
        engine::Log::Warning("promotion: the store link of \"" + name +
                             "\" is not an http(s) URL; not opened");
        return;
    }
    engine::Application::OpenURL(download);
}

engine::Routine Manager::GameInfo::IeLoadSprite(engine::Ref<engine::Image> ima) const {
    // Copied before the first wait: the game may be replaced while the icon loads.
    const std::string saveName = GetSaveName();
    const std::string iconUrl = icon;
    const std::string spriteId = "promotion:" + saveName;

    if (engine::SecureFileStore::Exists(saveName)) {
        std::optional<std::vector<uint8_t>> cached = engine::SecureFileStore::ReadAllBytes(saveName);
        std::string error = "the cache file does not open";
        engine::Sprite* sprite = cached ? IconSprite(spriteId, *cached, error) : nullptr;
        if (sprite) {
            if (ima) ima->sprite = sprite;
            co_return;
        }
        // A broken cache file is dropped and the icon fetched again, so it cannot stick for good.
        engine::Log::Warning("promotion: icon cache " + saveName + " is unusable (" + error +
                             "); downloading again");
        engine::SecureFileStore::Delete(saveName);
    }

    if (iconUrl.empty()) co_return;  // the feed named no usable icon: the tile keeps its template picture
    engine::HttpOptions options;
    options.maxBytes = kMaxIconBytes;
    std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Get(iconUrl, options);
    engine::WaitUntil ended{[request] { return request->isDone(); }};
    co_await ended;
    if (request->result() != engine::HttpResult::Success) {
        engine::Log::Error("Error downloading image: " + request->error());
        co_return;
    }
    std::string error;
    const std::vector<uint8_t> bytes(request->text().begin(), request->text().end());
    engine::Sprite* sprite = IconSprite(spriteId, bytes, error);
    if (!sprite) {
        engine::Log::Error("Error downloading image: " + error);
        co_return;
    }
    if (ima) ima->sprite = sprite;
    const engine::SpriteImage* pixels = sprite->image();
    const std::vector<uint8_t> jpeg =
        pixels ? engine::ImageCodec::EncodeJpeg(*pixels, kIconJpegQuality) : std::vector<uint8_t>{};
    if (jpeg.empty() || !engine::SecureFileStore::WriteAllBytes(saveName, jpeg))
        engine::Log::Warning("promotion: icon " + saveName + " could not be cached");
}

}  // namespace game
