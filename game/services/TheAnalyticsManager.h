#pragma once
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsClient.h"
#include "game/foundation/MySingleton.h"
#include "game/services/TheRemoteConfig.h"

namespace game {

// Sends the game's analytics events once the analytics service is available, and then starts the remote
// configuration. Events raised before that are dropped, not queued.
class TheAnalyticsManager : public MySingleton<TheAnalyticsManager> {
  public:
    ENGINE_TYPE_NAME(TheAnalyticsManager)

    // The labels "watch_ad" carries, one per ad network.
    static constexpr const char* kAdNetworkPrimary = "primary_network";
    static constexpr const char* kAdNetworkSecondary = "secondary_network";

    engine::Ref<TheRemoteConfig> ThisRemoteConfig;
    engine::AnalyticsApp app;
    bool isAnalyticsInitialized = false;

    void LogPuzzleSkip(const std::string& puzzleName);
    void LogWatchHint(const std::string& hint);
    void LogFinishGame();
    void LogWatchAd(const std::string& adNetwork);
    void LogChapterCompletion(const std::string& chapter);
    void LogRoomUnlock(const std::string& roomID);
    void LogCustomEvent(const std::string& eventName,
                        const std::vector<engine::AnalyticsParameter>& parameters);
    void InitializeAnalytics();

    void Start() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

    static constexpr float kInitializeDelay = 1.0f;

  private:
    void LogOne(const char* eventName, const char* parameter, const std::string& value);
    void HandleDependencyStatus(engine::DependencyStatus status);
    bool _checking = false;
};

}  // namespace game
