#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// How a fetch of remote values ended.
enum class RemoteFetchStatus { Success = 0, Failure = 1, Cancelled = 2 };

// One remote value as the client delivered it. A key the source does not hold reads as false / 0.
struct RemoteConfigValue {
    bool present = false;
    bool boolValue = false;
    double doubleValue = 0;
    std::string stringValue;

    bool BooleanValue() const { return boolValue; }
    double DoubleValue() const { return doubleValue; }
    const std::string& StringValue() const { return stringValue; }
    bool operator==(const RemoteConfigValue&) const = default;
};

// What the client knows about its last fetch.
struct RemoteConfigInfo {
    int64_t fetchTimeMs = 0;  // milliseconds since the Unix epoch; 0 before any successful fetch
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Failure;
};

// A real-time update notice: an error code (0 = none) and the keys that changed.
struct RemoteConfigUpdate {
    int error = 0;
    std::vector<std::string> updatedKeys;
};

// The remote-configuration service client. Fetched values wait until activated; reads see the active values.
// Every completion and every update notice reaches its listener on the main thread.
class RemoteConfigClient {
  public:
    virtual ~RemoteConfigClient() = default;

    // Fetch with the client's default cache age: values fetched less than that long ago are not fetched
    // again.
    virtual void FetchAsync(std::function<void(RemoteFetchStatus)> done) = 0;
    virtual void FetchAsync(double cacheAgeSeconds, std::function<void(RemoteFetchStatus)> done) = 0;
    // Makes the fetched values the active ones; reports whether anything changed.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    virtual RemoteConfigInfo Info() const = 0;

    Event<RemoteConfigUpdate> OnConfigUpdate;  // raised on the main thread
};

// The client the game uses: the one installed (tests) or else the stand-in the settings describe.
class RemoteConfig {
  public:
    static std::shared_ptr<RemoteConfigClient> DefaultInstance();
    static void Install(std::shared_ptr<RemoteConfigClient> client);
    static void Reset();
};

}  // namespace engine
