/*
 * Runs a video ad network whose placements are loaded by a delayed routine and tracked by two
 * ready flags. Init starts the client and schedules the first load; load and show notices come
 * back through listeners that look up the registered manager, so they act on its record. Failures
 * and completed shows lead back to StartReload, which keeps at most one reload waiting. A rewarded
 * show parks its gift in heldReward_ until the completion or failure notice settles it.
 */
#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "game/ads/AdsIds.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/Log.h"

namespace game {

namespace {
using Secondary = TheAdsManager::SecondaryAds;

void Info(const std::string& line) {
    Log::Info(Secondary::kTag + line);
}

// The client's notices reach the registered ad manager's record; with none they are dropped.
Secondary* Target() {
    // Looked up for each notice, so a listener that outlives the manager holds no dangling
    // pointer.
    TheAdsManager* m = TheAdsManager::Instance();
    return m ? &m->thisSecondaryAds : nullptr;
}

engine::AdVideoLoadListener LoadListener() {
    engine::AdVideoLoadListener l;
    l.OnAdLoaded = [](const std::string& p) {
        if (Secondary* s = Target()) s->OnAdLoaded(p);
    };
    l.OnAdFailedToLoad = [](const std::string& p, engine::AdVideoLoadError e, const std::string& m) {
        if (Secondary* s = Target()) s->OnAdFailedToLoad(p, e, m);
    };
    return l;
}

engine::AdVideoShowListener ShowListener() {
    engine::AdVideoShowListener l;
    l.OnAdShowFailure = [](const std::string& p, engine::AdVideoShowError e, const std::string& m) {
        if (Secondary* s = Target()) s->OnAdShowFailure(p, e, m);
    };
    l.OnAdShowStart = [](const std::string& p) {
        if (Secondary* s = Target()) s->OnAdShowStart(p);
    };
    l.OnAdShowClick = [](const std::string& p) {
        if (Secondary* s = Target()) s->OnAdShowClick(p);
    };
    l.OnAdShowComplete = [](const std::string& p, engine::AdVideoShowState st) {
        if (Secondary* s = Target()) s->OnAdShowComplete(p, st);
    };
    return l;
}
}  // namespace

void Secondary::PlacementAdID::VisitFields(engine::FieldVisitor& v) {
    v("ePlatfrom", ePlatfrom);
    v("strInterstitial", strInterstitial);
    v("strVideoRewared", strVideoRewared);
}

void Secondary::VisitFields(engine::FieldVisitor& v) {
    v("ListPlacementID", ListPlacementID);
    v("isTestMode", isTestMode);
    v("isEnable", isEnable);
}

// The first load is timed from this call, one second on, and not from the completion notice, which
// only logs.
void Secondary::Init() {
    const TheAdsManager* manager = TheAdsManager::Instance();
    strSecondaryGameID = AdsIds::Of(manager ? manager->GAMEINFO() : nullptr).secondaryGameId;
    engine::AdVideoInitListener listener;
    listener.OnInitializationComplete = [] {
        if (Secondary* s = Target()) s->OnInitializationComplete();
    };
    listener.OnInitializationFailed = [](engine::AdVideoInitError e, const std::string& m) {
        if (Secondary* s = Target()) s->OnInitializationFailed(e, m);
    };
    engine::AdVideoClient::Current().Initialize(strSecondaryGameID, isTestMode, std::move(listener));
    Info("starting with game id " + strSecondaryGameID);
    StartReload(1.0f);
}

// A routine stopped with its host never clears the flag, so the flag alone does not count as waiting.
bool Secondary::IsReloadPending() const {
    // The routine clears the flag itself after its wait; the scheduler check covers a routine that
    // was stopped before it got there.
    return isReloadPending_ && engine::RoutineScheduler::IsRunning(reloadRoutine_);
}

void Secondary::StartReload(float seconds) {
    TheAdsManager* m = TheAdsManager::Instance();
    if (!m) {
        Info("no ad manager to host the reload");
        return;
    }
    // Delays become points in time so that two requests can be compared. With a reload due at 110,
    // a request at 103 for 15 seconds (due 118) is covered and returns; one for 5 seconds (due
    // 108) replaces it.
    const double due = engine::Time::realtimeAsDouble() + seconds;
    // The waiting reload asks for every placement not ready: one due no later serves this request too.
    if (IsReloadPending() && reloadDueAt_ <= due) return;
    // The later routine must be stopped, or both would run and request the placements twice.
    if (IsReloadPending()) m->StopRoutine(reloadRoutine_);
    // Flag and due time are set before the start, so the routine's own clearing of the flag comes
    // after them.
    isReloadPending_ = true;
    reloadDueAt_ = due;
    // The routine belongs to the manager's own record and is hosted by the manager, so it stops
    // with the object it uses.
    reloadRoutine_ = m->StartRoutine(m->thisSecondaryAds.ieLoadSecondaryAds(seconds));
}

engine::Routine Secondary::ieLoadSecondaryAds(float seconds) {
    // The wait uses real time, matching the clock that reloadDueAt_ is measured on.
    engine::WaitForSecondsRealtime wait{seconds};
    co_await wait;
    // Cleared before the loads, so a load that fails at once can schedule the next reload instead
    // of being taken as covered by this one.
    isReloadPending_ = false;
    const std::string interstitial = strInterstitialPlacementID();
    const std::string rewarded = strVideoRewaredPlacementID();
    if (interstitial.empty() && rewarded.empty()) {
        Info("no placement ids for this platform: nothing to load");
        co_return;
    }
    engine::AdVideoClient& client = engine::AdVideoClient::Current();
    // Placements already ready are skipped, so one reload serves any mix: with only the rewarded
    // video missing, only that is requested.
    if (!isAdReadyToShow_Interstitial && !interstitial.empty()) client.Load(interstitial, LoadListener());
    if (!isAdReadyToShow_RewardedVideo && !rewarded.empty()) client.Load(rewarded, LoadListener());
}

// The first row for the platform wins, even if its ids are empty; failing that, the first Android
// row is used. Null means neither exists, and the id getters turn that into an empty string.
const Secondary::PlacementAdID* Secondary::GetPlacementForPlatform(const std::string& platform) const {
    for (const PlacementAdID& row : ListPlacementID)
        if (row.ePlatfrom == platform) return &row;
    for (const PlacementAdID& row : ListPlacementID)
        if (row.ePlatfrom == kAndroid) return &row;
    return nullptr;
}

std::string Secondary::strInterstitialPlacementID() const {
    const PlacementAdID* row = GetPlacementForPlatform(engine::Application::platform());
    return row ? row->strInterstitial : std::string();
}

std::string Secondary::strVideoRewaredPlacementID() const {
    const PlacementAdID* row = GetPlacementForPlatform(engine::Application::platform());
    return row ? row->strVideoRewared : std::string();
}

void Secondary::OnInitializationComplete() {
    Info("OnInitializationComplete");
}

void Secondary::OnInitializationFailed(engine::AdVideoInitError, const std::string&) {
    Info("OnInitializationFailed");
}

void Secondary::OnAdLoaded(const std::string& placement) {
    Info("Loaded: " + placement);
    // Two separate tests, so a placement id shared by both kinds marks both as ready.
    if (placement == strInterstitialPlacementID()) isAdReadyToShow_Interstitial = true;
    if (placement == strVideoRewaredPlacementID()) isAdReadyToShow_RewardedVideo = true;
}

// A negative result means no automatic reload; NO_FILL waits 10 seconds and TIMEOUT 5.
float Secondary::ReloadDelayAfter(engine::AdVideoLoadError error) {
    switch (error) {
        case engine::AdVideoLoadError::NO_FILL:
            return 10;
        case engine::AdVideoLoadError::TIMEOUT:
            return 5;
        default:
            return -1;
    }
}

// The same convention for show errors: 5 seconds for NOT_READY, 15 for NO_CONNECTION, negative for
// the rest.
float Secondary::ReloadDelayAfter(engine::AdVideoShowError error) {
    switch (error) {
        case engine::AdVideoShowError::NOT_READY:
            return 5;
        case engine::AdVideoShowError::NO_CONNECTION:
            return 15;
        default:
            return -1;
    }
}

void Secondary::OnAdFailedToLoad(const std::string& placement, engine::AdVideoLoadError error,
                                 const std::string& message) {
    Info("Load Failed: " + placement + " | " + engine::NameOf(error) + " - " + message);
    // The listed errors end here with a log line. Others go on to the delay table, where one
    // without an entry gets -1 and ends silently.
    switch (error) {
        case engine::AdVideoLoadError::INITIALIZE_FAILED:
        case engine::AdVideoLoadError::INTERNAL_ERROR:
        case engine::AdVideoLoadError::INVALID_ARGUMENT:
            Info("critical load error, skip reload.");
            return;
        default:
            break;
    }
    if (const float delay = ReloadDelayAfter(error); delay >= 0) StartReload(delay);
}

void Secondary::OnAdShowFailure(const std::string& placement, engine::AdVideoShowError error,
                                const std::string& message) {
    Info("Show Error: " + placement + " | " + engine::NameOf(error) + " - " + message);
    // Both flags drop, whichever placement failed, so the reload that may follow asks for both
    // kinds again.
    isAdReadyToShow_Interstitial = false;
    isAdReadyToShow_RewardedVideo = false;
    // The parked gift is discarded, so a later completion cannot pay for this failed show.
    heldReward_ = TheGiftManager::GIFT::nothing;
    switch (error) {
        case engine::AdVideoShowError::VIDEO_PLAYER_ERROR:
        case engine::AdVideoShowError::INVALID_ARGUMENT:
        case engine::AdVideoShowError::ALREADY_SHOWING:
        case engine::AdVideoShowError::INTERNAL_ERROR:
            Info("critical or temporary error, skip reload.");
            return;
        default:
            break;
    }
    if (const float delay = ReloadDelayAfter(error); delay >= 0) StartReload(delay);
}

void Secondary::OnAdShowStart(const std::string&) {
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnAdOpened);
}

void Secondary::OnAdShowClick(const std::string&) {}

void Secondary::ShowInterstitial() {
    engine::AdVideoClient& client = engine::AdVideoClient::Current();
    // The ready flag is not tested here: a show that is too early comes back as a failure notice,
    // and NOT_READY then schedules a reload.
    if (!isEnable || !client.IsInitialized()) return;
    client.Show(strInterstitialPlacementID(), ShowListener());
    isAdReadyToShow_Interstitial = false;
}

void Secondary::ShowRewaredVideoAds(TheGiftManager::GIFT reward) {
    engine::AdVideoClient& client = engine::AdVideoClient::Current();
    if (!isEnable || !client.IsInitialized()) return;
    // Parked before Show, because the completion or failure notice may arrive during that call.
    heldReward_ = reward;
    client.Show(strVideoRewaredPlacementID(), ShowListener());
    isAdReadyToShow_RewardedVideo = false;
}

void Secondary::OnAdShowComplete(const std::string& placement, engine::AdVideoShowState state) {
    // Taken and cleared before anything else, so one request pays at most once, even if the
    // completion is reported twice.
    const TheGiftManager::GIFT reward = heldReward_;
    heldReward_ = TheGiftManager::GIFT::nothing;
    // Only a rewarded video watched to COMPLETED pays; an interstitial or a skipped video falls
    // through to the reload.
    if (placement == strVideoRewaredPlacementID() && state == engine::AdVideoShowState::COMPLETED &&
        reward != TheGiftManager::GIFT::nothing) {
        if (TheAdsManager* m = TheAdsManager::Instance()) {
            // The gift must be set before Get, which takes no argument and so relies on the
            // current one.
            m->thisGiftManager.eCURRENT_GIFT(reward);
            m->thisGiftManager.Get();
        }
    }
    // Each completion, paid or not, schedules a reload for the placement just used up.
    StartReload(0.5f);
    // Posted last, so listeners run after the gift has been handled.
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnAdClosed);
}

}  // namespace game
