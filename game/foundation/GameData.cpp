/*
 * Changes and saves the player's global record. The single-value setters go through Store, while
 * the remote values are assigned together, marked and saved once at the end.
 */
#include "game/foundation/GameData.h"

#include "engine/storage/SecureFileStore.h"
#include "game/foundation/Log.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TheDataManager.h"

namespace game {

void GameData::iPlayingCountTime(int value) {
    Store(_iPlayingCountTime, value);
}
void GameData::bSoundMuted(bool value) {
    Store(_isSoundMuted, value);
}
void GameData::bMusicMuted(bool value) {
    Store(_isMusicMuted, value);
}
void GameData::isVibration(bool value) {
    Store(_isVibration, value);
}
void GameData::isCurrentRoom(int value) {
    Store(_iCurrentRoom, value);
}
void GameData::iCOIN(int value) {
    Store(iCoinSerialized, value);
}

void GameData::InitializeFromServer(bool enableAds, float globalTimeAds, float gameplayTimeAds, int hintPrice,
                                    int freeCoins, int skipPrice, int orignalCoin) {
    _isEnableAds = enableAds;
    fGlobalTimeConfigAds = globalTimeAds;
    fGameplayTimeConfigAd = gameplayTimeAds;
    iHintCoinPrice = hintPrice;
    iFreeCoinFromVideoAds = freeCoins;
    iSkipPuzzleCoinPrice = skipPrice;
    iOriginalPlayerCoin = orignalCoin;
    // The fields above are assigned directly, so the mark is set by hand; Save returns at once
    // without it.
    isModified = true;
    if (TheDataManager* manager = TheDataManager::GetInstance()) {
        // Only a negative balance is replaced: with a starting amount of 10, a balance of -1
        // becomes 10 while 0 stays 0, so a player who has spent everything is not paid again.
        if (manager->iPLAYER_COIN() < 0) manager->iPLAYER_COIN(orignalCoin);
    } else if (iCoinSerialized < 0) {
        iCOIN(orignalCoin);
    }
    Save();
}

void GameData::Save() {
    if (!isModified) return;
    SaveManager* saver = SaveManager::GetInstance();
    // Gives null unless a shared_ptr owns the record.
    std::shared_ptr<GameData> self = weak_from_this().lock();
    if (!saver || !self) {
        // Kept marked, so the next save after a save manager exists writes the change.
        Log::Info("GameData: no save manager, the change is not written yet");
        return;
    }
    saver->Save(self);
    isModified = false;
}

void GameData::Delete() {
    engine::SecureFileStore::Delete(kFileName);
}

// The ad, price and starting-coin values set by InitializeFromServer are not listed here, so the
// archive does not carry them; the balance itself is.
void GameData::ArchiveMembers(engine::XmlArchive& a) {
    a("strPlayerName", strPlayerName);
    a("strPlayerCountry", strPlayerCountry);
    a("iPlayerScore", iPlayerScore);
    a("isConsent_Shown", isConsent_Shown);
    a("iPlayingCountTime", _iPlayingCountTime);
    a("bSoundMuted", _isSoundMuted);
    a("bMusicMuted", _isMusicMuted);
    a("isVibration", _isVibration);
    a("isCurrentRoom", _iCurrentRoom);
    a("iCOIN", iCoinSerialized);
}

}  // namespace game
