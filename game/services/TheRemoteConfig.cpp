/*
 * Brings remote values into the global game record through a chain of callbacks: one fetch, a
 * second one that skips the cache, activation, then the apply step. Each value passes a function
 * that falls back to what the record already holds. Beside the chain, a listener activates and
 * logs updates that the service announces, but it does not write to the record. The callbacks hold
 * a Ref to the component and stop when it is gone.
 */
#include "game/services/TheRemoteConfig.h"

#include <chrono>
#include <ctime>

#include "engine/content/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/services/RemoteValue.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheRemoteConfig);

engine::Event<> TheRemoteConfig::OnComplete;

namespace {
// The event is static, so its listeners can outlast the component; the reset hook empties it.
const bool g_registered = (engine::StaticReset::Register([] { TheRemoteConfig::OnComplete.Clear(); }), true);

std::string Join(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}
}  // namespace

void TheRemoteConfig::Init() {
    (void)g_registered;
    if (_started) return;  // the chain runs once per run
    // Set before the client is looked up, so a call that finds none also uses up the one start.
    _started = true;
    remoteConfig = engine::RemoteConfig::DefaultInstance();
    if (!remoteConfig) {
        Log::Info("Fetch thất bại.");
        return;
    }
    engine::Ref<TheRemoteConfig> self(this);
    // The status is ignored on purpose of the chain: the second fetch follows whatever this one
    // gave, and only the second result decides whether values are applied.
    remoteConfig->FetchAsync([self](engine::RemoteFetchStatus) {
        if (!self) return;
        Log::Info("Fetch completed");
        self->FetchRemoteConfig();
    });
    // Subscribes with a plain pointer, not a Ref, so OnDestroy has to unsubscribe or the event
    // would call into a destroyed object.
    remoteConfig->OnConfigUpdate.Subscribe<&TheRemoteConfig::ConfigUpdateListenerEventHandler>(this);
}

void TheRemoteConfig::FetchRemoteConfig() {
    if (!remoteConfig) return;
    engine::Ref<TheRemoteConfig> self(this);
    remoteConfig->FetchAsync(0.0, [self](engine::RemoteFetchStatus status) {
        if (!self) return;
        if (status != engine::RemoteFetchStatus::Success) {
            Log::Info("Fetch thất bại.");
            return;
        }
        Log::Info("Fetch thành công!");
        // The activation result is not tested, so the values are applied when it is false as well.
        self->remoteConfig->ActivateAsync([self](bool) {
            if (!self) return;
            Log::Info("Đã kích hoạt cấu hình mới!");
            self->ApplyRemoteConfig();
        });
    });
}

void TheRemoteConfig::ApplyRemoteConfig() {
    std::shared_ptr<engine::RemoteConfigClient> client = engine::RemoteConfig::DefaultInstance();
    if (!client) return;
    TheDataManager* data = TheDataManager::GetInstance();
    // Leaving here also skips OnComplete, so listeners are not told of values that were never
    // stored.
    if (!data || !data->GAME_DATA()) {
        Log::Info("[TheRemoteConfig] no data manager: the remote values are not applied");
        return;
    }
    // A key the service leaves out, or a value no price or interval can have, keeps what the game had.
    GameData& record = *data->GAME_DATA();
    // The current value is the fallback: with 50 in the record, a delivered 80 gives 80, while -5
    // or a missing key gives 50.
    auto amount = [&](const std::string& key, int current) {
        return RemoteAmountOr(key, client->GetValue(key), current);
    };
    auto seconds = [&](const std::string& key, float current) {
        return RemoteSecondsOr(key, client->GetValue(key), current);
    };
    const bool enableAds =
        RemoteSwitchOr(strEnableAds, client->GetValue(strEnableAds), record.IS_ENABLE_ADS());
    const float globalTimeAds = seconds(strGlobalTimeConfigAds, record.fGLOBAL_TIME_ADS_CONFIG());
    const float gameplayTimeAds = seconds(strGameplayTimeConfigAds, record.fGAMEPLAY_TIME_ADS_CONFIG());
    const int hintPrice = amount(strHintCoinPrice, record.iHINT_COIN_PRICE());
    const int freeCoins = amount(strFreeCoinFromVideoAd, record.iFREE_COIN_FROM_VIDEO_ADS());
    const int skipPrice = amount(strSkipPuzzlePrice, record.iSKIP_PUZZLE_COIN_PRICE());
    const int orignalCoin = amount(strOrignalPlayerCoin, record.iORIGNAL_PLAYER_COIN());
    // The seven results are collected first and stored in one call. The two floats, like the four
    // ints, could be swapped without a compile error, so their order must match the parameters of
    // InitializeFromServer.
    record.InitializeFromServer(enableAds, globalTimeAds, gameplayTimeAds, hintPrice, freeCoins, skipPrice,
                                orignalCoin);
    // Posted after the store, so a listener that reads the record finds the new values.
    OnComplete.Post();
}

void TheRemoteConfig::ConfigUpdateListenerEventHandler(const engine::RemoteConfigUpdate& update) {
    if (update.error != 0) {
        Log::Info("Error occurred while listening: " + std::to_string(update.error));
        return;
    }
    Log::Info("Auto-fetch has received a new config. Updated keys: " + Join(update.updatedKeys));
    if (!remoteConfig) return;
    // Kept in a member because the activation callback, which formats the fetch time, can run
    // after this method has returned.
    _info = remoteConfig->Info();
    engine::Ref<TheRemoteConfig> self(this);
    remoteConfig->ActivateAsync([self](bool) {
        if (!self) return;
        // Integer division drops the part below a second: 1999 ms gives 1. If the conversion to
        // UTC fails, text stays empty and the line is logged without a time.
        const std::time_t seconds = static_cast<std::time_t>(self->_info.fetchTimeMs / 1000);
        char text[32] = "";
        std::tm utc{};
        if (gmtime_r(&seconds, &utc)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
        Log::Info(std::string("Remote data loaded and ready (last fetch time ") + text + ").");
    });
}

void TheRemoteConfig::OnDestroy() {
    // The client is null when Init never ran or found none, and then there is no subscription to
    // remove.
    if (remoteConfig)
        remoteConfig->OnConfigUpdate.Unsubscribe<&TheRemoteConfig::ConfigUpdateListenerEventHandler>(this);
}

void TheRemoteConfig::VisitFields(engine::FieldVisitor& v) {
    v("strEnableAds", strEnableAds);
    v("strGlobalTimeConfigAds", strGlobalTimeConfigAds);
    v("strGameplayTimeConfigAds", strGameplayTimeConfigAds);
    v("strHintCoinPrice", strHintCoinPrice);
    v("strFreeCoinFromVideoAd", strFreeCoinFromVideoAd);
    v("strSkipPuzzlePrice", strSkipPuzzlePrice);
    v("strOrignalPlayerCoin", strOrignalPlayerCoin);
}

}  // namespace game
