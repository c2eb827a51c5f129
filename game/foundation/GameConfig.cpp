/*
 * Replaces all six defaults in one call, taking each value as given, so the getters return the new
 * ones from then on.
 */
#include "game/foundation/GameConfig.h"

namespace game {

void GameConfig::InitializeFromServer(bool enableAds, float globalTimeAds, float gameplayTimeAds,
                                      int hintPrice, int freeCoins, int skipPrice) {
    _isEnableAds = enableAds;
    _fGlobalTimeConfigAds = globalTimeAds;
    _fGameplayTimeConfigAd = gameplayTimeAds;
    _iHintCoinPrice = hintPrice;
    _iFreeCoinFromVideoAds = freeCoins;
    _iSkipPuzzleCoinPrice = skipPrice;
}

}  // namespace game
