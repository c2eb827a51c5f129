// The cross-promotion feed as the menu's tiles get it from the network or the cache: any bytes.
#include "fuzz/FuzzFolder.h"
#include "game/services/TheTuvrekPromotionManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    using PlatformInfo = game::TheTuvrekPromotionManager::PlatformInfo;
    try {
        // The manager catches what the reader throws on text that is no feed, and logs it.
        PlatformInfo::FromJson(std::string(fuzz::FuzzFolder::Text(data, size)));
    } catch (const std::exception&) {
    }
    return 0;
}
