/*
 * Keeps two independent ad countdowns, one global and one for gameplay: Tick lowers them, and
 * UpdateRemoteConfig loads new intervals and restarts both.
 */
#include "engine/content/FieldVisitor.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"

namespace game {

void TheAdsManager::CountTimeAds::Tick(float deltaTime) {
    // A counter may stop just below zero: 0.010 less a 0.016 frame leaves -0.006. Test for expiry
    // with <= 0, not == 0.
    if (fCountTimeGlobal > 0) fCountTimeGlobal -= deltaTime;
    if (fCountTimeGameplay > 0) fCountTimeGameplay -= deltaTime;
}

void TheAdsManager::CountTimeAds::UpdateRemoteConfig() {
    TheDataManager* data = TheDataManager::GetInstance();
    const std::shared_ptr<GameData> record = data ? data->GAME_DATA() : nullptr;
    // Without a record the running countdowns are left alone too.
    if (!record) {
        Log::Info("[Ads] no global record: the pacing keeps its intervals");
        return;
    }
    fGlobalTimeGameConfig = record->fGLOBAL_TIME_ADS_CONFIG();
    fGameplayTimeConfig = record->fGAMEPLAY_TIME_ADS_CONFIG();
    RestartBoth();
}

void TheAdsManager::CountTimeAds::VisitFields(engine::FieldVisitor& v) {
    v("fGlobalTimeGameConfig", fGlobalTimeGameConfig);
    v("fGameplayTimeConfig", fGameplayTimeConfig);
    v("fCountTimeGlobal", fCountTimeGlobal);
    v("fCountTimeGameplay", fCountTimeGameplay);
}

}  // namespace game
