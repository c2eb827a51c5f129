/*
 * Copies the asset's ids first, then lets each filled setting replace its counterpart; nothing is
 * cached, so a changed setting counts from the next call.
 */
#include "game/ads/AdsIds.h"

#include "engine/core/Settings.h"
#include "game/foundation/InfoGame.h"

namespace game {

namespace {
std::string Pick(const char* key, std::string fromAsset) {
    const std::string setting = engine::Settings::GetString(key);
    // An empty setting counts as absent, so it cannot blank an id that the asset supplies.
    return setting.empty() ? fromAsset : setting;
}
}  // namespace

AdsIds AdsIds::Of(const InfoGame* info) {
    AdsIds ids;
    if (info) {
        ids.banner = info->strAds_Id_Banner;
        ids.interstitial = info->strAds_Id_Interstitital;
        ids.rewarded = info->strAds_Id_VideoReward;
        ids.secondaryGameId = info->strSecondaryAdsId;
        ids.testDevices = info->ListTestDevicesId;
    }
    ids.banner = Pick("ads.ids.banner", ids.banner);
    ids.interstitial = Pick("ads.ids.interstitial", ids.interstitial);
    ids.rewarded = Pick("ads.ids.rewarded", ids.rewarded);
    ids.secondaryGameId = Pick("ads.ids.secondaryGameId", ids.secondaryGameId);
    if (const nlohmann::json* devices = engine::Settings::Find("ads.ids.testDevices");
        devices && devices->is_array()) {
        // An array replaces the asset's list instead of extending it: an empty array leaves no
        // test devices. Entries that are not strings are skipped.
        ids.testDevices.clear();
        for (const auto& d : *devices)
            if (d.is_string()) ids.testDevices.push_back(d.get<std::string>());
    }
    return ids;
}

}  // namespace game
