#pragma once
#include <string>
#include <vector>

namespace game {

class InfoGame;

// The ad identifiers of the running store build: the game-info asset's values, each replaceable by a
// setting ("ads.ids.banner", "ads.ids.interstitial", "ads.ids.rewarded", "ads.ids.secondaryGameId",
// "ads.ids.testDevices"), so a build or a test run points at other units without touching content or code.
struct AdsIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string secondaryGameId;
    std::vector<std::string> testDevices;

    // `info` may be null (no data manager or no asset for the store): then only the settings count.
    static AdsIds Of(const InfoGame* info);
};

}  // namespace game
