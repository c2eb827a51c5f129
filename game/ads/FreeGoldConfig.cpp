/*
 * Works out what a watched video is worth and pays it out. The caption and the grant take the
 * free-coin amount from the same helper, so the promised and the paid figures follow one remote
 * value. Get runs the grant in order: balance, sound, event.
 */
#include "game/ads/FreeGoldConfig.h"

#include <algorithm>
#include <limits>

#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_ASSET(FreeGoldConfig);

namespace {
// The remote value of free gold per video, or the record's constructed value when there is no data manager.
int FreeCoinsPerVideo() {
    if (TheDataManager* data = TheDataManager::GetInstance())
        if (const auto& record = data->GAME_DATA()) return record->iFREE_COIN_FROM_VIDEO_ADS();
    // A default-constructed record supplies the fallback, so the default amount is kept in one
    // place.
    return GameData{}.iFREE_COIN_FROM_VIDEO_ADS();
}
}  // namespace

std::string FreeGoldConfig::strDES() const {
    return eProduct == PRODUCT::free_coin ? "+" + std::to_string(FreeCoinsPerVideo()) : strDes;
}

int FreeGoldConfig::iGEM_TO_ADD() const {
    return eProduct == PRODUCT::free_coin ? FreeCoinsPerVideo() : static_cast<int>(iGemToAdd);
}

void FreeGoldConfig::Get(bool /*isInitGame*/) {
    if (TheDataManager* data = TheDataManager::GetInstance())
        data->iPLAYER_COIN(BalanceAfterGrant(data->iPLAYER_COIN(), iGEM_TO_ADD()));
    else
        Log::Info("[Ads] no data manager: no gold granted");
    Log::Info("iGemToAdd " + std::to_string(iGEM_TO_ADD()));
    if (auClaim) UiSound::PlayOneShot(auClaim, 1);
    // Posted after the balance is set, so listeners can read the new one. It is also posted when
    // no data manager exists and nothing was added.
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnGoldGranted);
}

int FreeGoldConfig::BalanceAfterGrant(int balance, int amount) {
    // The sum is widened before adding: 2147483600 + 100 gives 2147483700, which the clamp lowers
    // to 2147483647.
    const long long sum = static_cast<long long>(balance) + amount;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FreeGoldConfig::WatchAdToFreeCoin() const {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::free_golds);
}

void FreeGoldConfig::VisitFields(engine::FieldVisitor& v) {
    v("eProduct", eProduct);
    v("strDes", strDes);
    // The visitor works on a plain int copy of the obscured field, which is written back only when
    // reading.
    int gems = iGemToAdd;
    v("iGemToAdd", gems);
    if (v.isReading()) iGemToAdd = gems;
    v("auClaim", auClaim);
}

}  // namespace game
