#pragma once
#include <memory>
#include <string>

#include "engine/storage/XmlArchive.h"
#include "game/foundation/ISaveable.h"

namespace game {

// The global record: settings, gold, play count and current room, plus the remote values that live in
// memory only. Its saving properties store a changed value, mark the record and save it at once.
class GameData : public ISaveable, public std::enable_shared_from_this<GameData> {
  public:
    static constexpr const char* kXmlRoot = "GameData";
    static constexpr const char* kFileName = "gameData";

    bool isModified = false;

    // Saved public fields; nothing in play changes them.
    std::string strPlayerName = "Player";
    std::string strPlayerCountry = "Vietnam";
    int iPlayerScore = 0;
    bool isConsent_Shown = false;

    // Remote values (not saved).
    bool IS_ENABLE_ADS() const { return _isEnableAds; }
    float fGLOBAL_TIME_ADS_CONFIG() const { return fGlobalTimeConfigAds; }
    float fGAMEPLAY_TIME_ADS_CONFIG() const { return fGameplayTimeConfigAd; }
    int iHINT_COIN_PRICE() const { return iHintCoinPrice; }
    int iFREE_COIN_FROM_VIDEO_ADS() const { return iFreeCoinFromVideoAds; }
    int iSKIP_PUZZLE_COIN_PRICE() const { return iSkipPuzzleCoinPrice; }
    int iORIGNAL_PLAYER_COIN() const { return iOriginalPlayerCoin; }

    // Saving properties.
    int iPlayingCountTime() const { return _iPlayingCountTime; }
    void iPlayingCountTime(int value);
    bool bSoundMuted() const { return _isSoundMuted; }
    void bSoundMuted(bool value);
    bool bMusicMuted() const { return _isMusicMuted; }
    void bMusicMuted(bool value);
    bool isVibration() const { return _isVibration; }
    void isVibration(bool value);
    int isCurrentRoom() const { return _iCurrentRoom; }
    void isCurrentRoom(int value);
    int iCOIN() const { return iCoinSerialized; }
    void iCOIN(int value);

    bool isFistTime() const { return _iPlayingCountTime == 0; }

    // Applies the remote values; a negative balance becomes `orignalCoin`.
    void InitializeFromServer(bool enableAds, float globalTimeAds, float gameplayTimeAds, int hintPrice,
                              int freeCoins, int skipPrice, int orignalCoin);

    void Init() override {}
    void Load() override {}
    void Save() override;  // queues a write when the record is marked modified
    void ReNew() override {}
    void Delete() override;  // removes the "gameData" file

    // The save file's members, in file order; values read here bypass the saving properties.
    void ArchiveMembers(engine::XmlArchive& a);

  private:
    friend class TheDataManager;  // a new game builds the fresh record with the gold it carries over

    template <class V>
    void Store(V& field, V value) {
        if (field == value) return;
        field = value;
        isModified = true;
        Save();
    }

    bool _isEnableAds = true;
    float fGlobalTimeConfigAds = 60.0f;
    float fGameplayTimeConfigAd = 220.0f;
    int iHintCoinPrice = 4;
    int iFreeCoinFromVideoAds = 4;
    int iSkipPuzzleCoinPrice = 29;
    int iOriginalPlayerCoin = 5;
    int _iPlayingCountTime = 0;
    bool _isSoundMuted = false;
    bool _isMusicMuted = false;
    bool _isVibration = false;
    int _iCurrentRoom = 0;
    int iCoinSerialized = 8;
};

}  // namespace game
