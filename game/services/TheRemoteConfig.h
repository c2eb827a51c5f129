#pragma once
#include <memory>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/services/RemoteConfigClient.h"

namespace game {

// Reads seven remote values into the global record once the analytics service is up, then raises OnComplete
// so the ad pacing restarts from the new intervals. A failed fetch applies nothing and raises nothing.
class TheRemoteConfig : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheRemoteConfig)

    std::string strEnableAds = "enable_ads";
    std::string strGlobalTimeConfigAds = "global_time_config_ads";
    std::string strGameplayTimeConfigAds = "gameplay_time_config_ads";
    std::string strHintCoinPrice = "hint_coin_price";
    std::string strFreeCoinFromVideoAd = "free_coint_from_video_ad";
    std::string strSkipPuzzlePrice = "skip_puzzle_coin_price";
    std::string strOrignalPlayerCoin = "orignal_player_coin";
    std::shared_ptr<engine::RemoteConfigClient> remoteConfig;

    // Raised on the main thread after the remote values were applied to the global record.
    static engine::Event<> OnComplete;

    // Starts the fetch chain (once per run) and listens for real-time updates.
    void Init();
    // The second fetch, with a cache age of zero, then activation and apply.
    void FetchRemoteConfig();
    // Reads the seven values, stores them in the global record and raises OnComplete.
    void ApplyRemoteConfig();
    void ConfigUpdateListenerEventHandler(const engine::RemoteConfigUpdate& update);

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    bool _started = false;
    engine::RemoteConfigInfo _info;
};

}  // namespace game
