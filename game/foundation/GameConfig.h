#pragma once

namespace game {

// Defaults of the remote values, made by the data manager. The values in force are the global record's.
class GameConfig {
  public:
    bool isEnableAds() const { return _isEnableAds; }
    float fGlobalTimeConfigAds() const { return _fGlobalTimeConfigAds; }
    float fGameplayTimeConfigAd() const { return _fGameplayTimeConfigAd; }
    int iHintCoinPrice() const { return _iHintCoinPrice; }
    int iFreeCoinFromVideoAds() const { return _iFreeCoinFromVideoAds; }
    int iSkipPuzzleCoinPrice() const { return _iSkipPuzzleCoinPrice; }

    void InitializeFromServer(bool enableAds, float globalTimeAds, float gameplayTimeAds, int hintPrice,
                              int freeCoins, int skipPrice);

  private:
    bool _isEnableAds = true;
    float _fGlobalTimeConfigAds = 20.0f;
    float _fGameplayTimeConfigAd = 180.0f;
    int _iHintCoinPrice = 4;
    int _iFreeCoinFromVideoAds = 4;
    int _iSkipPuzzleCoinPrice = 25;
};

}  // namespace game
