#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/services/RemoteConfigClient.h"

namespace engine {

// A remote-configuration client for tests. Each fetch takes the next scripted status (Success when none is
// left) and, on success, makes `served` the fetched values; activation makes them active. Answers go
// through the main-thread queue, or wait for Release* while `hold` is set.
class RemoteConfigClientFake : public RemoteConfigClient {
  public:
    std::map<std::string, RemoteConfigValue> served;
    std::deque<RemoteFetchStatus> fetchStatuses;
    bool hold = false;

    struct FetchCall {
        bool defaultAge;
        double cacheAgeSeconds;
    };
    std::vector<FetchCall> fetches;
    int activations = 0;

    void Serve(const std::string& key, double value);
    void Serve(const std::string& key, bool value);

    void FetchAsync(std::function<void(RemoteFetchStatus)> done) override;
    void FetchAsync(double cacheAgeSeconds, std::function<void(RemoteFetchStatus)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    RemoteConfigInfo Info() const override { return info; }

    // Answers held while `hold` was set, in call order, through the queue.
    void ReleaseAll();
    // The client's real-time notice, posted from the main thread.
    void RaiseUpdate(RemoteConfigUpdate update) { OnConfigUpdate.Post(update); }

    RemoteConfigInfo info;
    std::map<std::string, RemoteConfigValue> active;

  private:
    void Answer(std::function<void()> fn);
    std::map<std::string, RemoteConfigValue> _fetched;
    std::vector<std::function<void()>> _held;
};

}  // namespace engine
