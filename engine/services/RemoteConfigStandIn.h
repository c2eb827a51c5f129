#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/services/RemoteConfigClient.h"

namespace engine {

// The remote-configuration client of this build: reads one JSON object of values from the setting
// "remoteConfig.source", an http(s) URL or a file path. A fetch within "remoteConfig.cacheSeconds" (default
// 12 h) of the last successful one answers from the fetched values without reading again. Fetched values
// wait for ActivateAsync. Only booleans, numbers and texts are kept; anything else in the document is
// skipped with a log line.
class RemoteConfigStandIn : public RemoteConfigClient {
  public:
    static constexpr size_t kMaxDocumentBytes = 256 * 1024;

    void FetchAsync(std::function<void(RemoteFetchStatus)> done) override;
    void FetchAsync(double cacheAgeSeconds, std::function<void(RemoteFetchStatus)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    RemoteConfigInfo Info() const override { return _info; }

    // A document's values; false (and `error` set) when it is not a JSON object.
    static bool ParseDocument(const std::string& text, std::map<std::string, RemoteConfigValue>& out,
                              std::string& error);

  private:
    // `source` (the URL or file read) names the document when it is refused.
    void Finish(const std::string& text, const std::string& source,
                std::function<void(RemoteFetchStatus)> done);
    void Fail(const std::string& why, std::function<void(RemoteFetchStatus)> done);
    // Ends a fetch later, on the main thread, never inside the call.
    void Answer(RemoteFetchStatus status, std::function<void(RemoteFetchStatus)> done);

    std::map<std::string, RemoteConfigValue> _fetched;
    std::map<std::string, RemoteConfigValue> _active;
    bool _hasFetched = false;
    bool _fetchedIsNew = false;
    bool _toldNoSource = false;
    RemoteConfigInfo _info;
    std::shared_ptr<HttpRequest> _request;  // kept alive while it runs
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
