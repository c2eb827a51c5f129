/*
 * Runs a delayed dependency check on the analytics client, and on success marks itself ready and
 * starts the remote configuration. The named event methods go through LogOne, which stops
 * exceptions, into LogCustomEvent, which tests the ready flag and hands the event to the client.
 */
#include "game/services/TheAnalyticsManager.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheAnalyticsManager);

void TheAnalyticsManager::Start() {
    // The call comes back by name through ReceiveInvoke, so this text must stay equal to the one
    // compared there.
    Invoke("InitializeAnalytics", kInitializeDelay);
}

bool TheAnalyticsManager::ReceiveInvoke(std::string_view method) {
    if (method != "InitializeAnalytics") return false;
    InitializeAnalytics();
    return true;
}

void TheAnalyticsManager::InitializeAnalytics() {
    if (_checking || isAnalyticsInitialized) return;  // one check per run
    std::shared_ptr<engine::AnalyticsClient> client = engine::Analytics::DefaultInstance();
    if (!client) return;
    // Set only once a client is found, so a call without one leaves a later call free to try.
    // Nothing clears it, so a check that ends in failure is not repeated.
    _checking = true;
    // The callback holds a Ref and tests it, so an answer that arrives after the component is gone
    // is ignored.
    engine::Ref<TheAnalyticsManager> self(this);
    client->CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
        if (self) self->HandleDependencyStatus(status);
    });
}

void TheAnalyticsManager::HandleDependencyStatus(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        Log::Info(std::string("Could not resolve all analytics dependencies: ") +
                  engine::DependencyStatusName(status));
        return;
    }
    if (std::shared_ptr<engine::AnalyticsClient> client = engine::Analytics::DefaultInstance())
        app = client->DefaultApp();
    // Set before the remote configuration starts, so an event raised from within Init already
    // passes the test in LogCustomEvent.
    isAnalyticsInitialized = true;
    Log::Info("Analytics is ready");
    if (ThisRemoteConfig)
        ThisRemoteConfig->Init();
    else
        Log::Info("[TheAnalyticsManager] no remote configuration is set: remote values are not fetched");
}

void TheAnalyticsManager::LogCustomEvent(const std::string& eventName,
                                         const std::vector<engine::AnalyticsParameter>& parameters) {
    if (!isAnalyticsInitialized) {
        Log::Info("Analytics not ready, event not logged: " + eventName);
        return;
    }
    if (std::shared_ptr<engine::AnalyticsClient> client = engine::Analytics::DefaultInstance())
        client->LogEvent(eventName, parameters);
    Log::Info("Analytics event logged: " + eventName);
}

// An exception from the client ends in the log here and does not reach the gameplay code that
// raised the event. Code that calls LogCustomEvent directly has no such cover.
void TheAnalyticsManager::LogOne(const char* eventName, const char* parameter, const std::string& value) {
    try {
        LogCustomEvent(eventName, {engine::AnalyticsParameter{parameter, value}});
    } catch (const std::exception& e) {
        Log::Info(std::string("Analytics event ") + eventName + " failed: " + e.what());
    } catch (...) {
        Log::Info(std::string("Analytics event ") + eventName + " failed");
    }
}

void TheAnalyticsManager::LogPuzzleSkip(const std::string& puzzleName) {
    LogOne("puzzle_skip", "skip", puzzleName);
}
void TheAnalyticsManager::LogWatchHint(const std::string& hint) {
    LogOne("watch_hint", "hint", hint);
}
void TheAnalyticsManager::LogFinishGame() {
    LogOne("finish_game", "game_status", "finished");
}
void TheAnalyticsManager::LogWatchAd(const std::string& adNetwork) {
    LogOne("watch_ad", "ad_network", adNetwork);
}
void TheAnalyticsManager::LogChapterCompletion(const std::string& chapter) {
    LogOne("chapter_finish", "chapter_finish", chapter);
}
void TheAnalyticsManager::LogRoomUnlock(const std::string& roomID) {
    LogOne("room_unlock", "room", roomID);
}

void TheAnalyticsManager::VisitFields(engine::FieldVisitor& v) {
    // This override hides the base version, so the base's own fields are visited only through this
    // call.
    MySingleton<TheAnalyticsManager>::VisitFields(v);
    v("ThisRemoteConfig", ThisRemoteConfig);
}

}  // namespace game
