#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdVideoInitError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED, UNKNOWN };
enum class AdVideoLoadError {
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT,
    UNKNOWN
};
enum class AdVideoShowError {
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
    UNKNOWN
};
enum class AdVideoShowState { SKIPPED, COMPLETED, UNKNOWN };

const char* NameOf(AdVideoInitError e);
const char* NameOf(AdVideoLoadError e);
const char* NameOf(AdVideoShowError e);
const char* NameOf(AdVideoShowState s);
// By name, for the settings; `fallback` when the name is unknown.
AdVideoLoadError LoadErrorNamed(const std::string& name, AdVideoLoadError fallback);
AdVideoShowError ShowErrorNamed(const std::string& name, AdVideoShowError fallback);

// The listeners of the second video ad client; unset members are skipped.
struct AdVideoInitListener {
    std::function<void()> OnInitializationComplete;
    std::function<void(AdVideoInitError, const std::string&)> OnInitializationFailed;
};
struct AdVideoLoadListener {
    std::function<void(const std::string& placement)> OnAdLoaded;
    std::function<void(const std::string& placement, AdVideoLoadError, const std::string&)> OnAdFailedToLoad;
};
struct AdVideoShowListener {
    std::function<void(const std::string& placement, AdVideoShowError, const std::string&)> OnAdShowFailure;
    std::function<void(const std::string& placement)> OnAdShowStart;
    std::function<void(const std::string& placement)> OnAdShowClick;
    std::function<void(const std::string& placement, AdVideoShowState)> OnAdShowComplete;
};

// The second video ad client: start-up with a game id, then load and show by placement. Every notice runs
// on the main thread, never within the call that caused it.
class AdVideoClient {
  public:
    virtual ~AdVideoClient() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, AdVideoInitListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement, AdVideoLoadListener listener) = 0;
    virtual void Show(const std::string& placement, AdVideoShowListener listener) = 0;

    // The one in use: a test's, else the stand-in built from the "ads.secondary" settings.
    static AdVideoClient& Current();
    static void Use(std::shared_ptr<AdVideoClient> client);
    static void Forget();
};

}  // namespace engine
