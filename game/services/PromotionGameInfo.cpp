// The icon and store link of one game of the promotion feed.
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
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

// A sprite of the whole picture with its pivot at (0, 0); null when the bytes are no picture or a larger
// one than an icon may be.
engine::Sprite* IconSprite(const std::string& id, const std::vector<uint8_t>& bytes, std::string& error) {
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
