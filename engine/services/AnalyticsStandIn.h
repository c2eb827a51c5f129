#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsClient.h"

namespace engine {

// The analytics client of this build. The service is available unless "analytics.enabled" is false. Each
// event is appended as one JSON line to "analytics.file" (default "analytics.jsonl", a bare name in the data
// folder; past "analytics.maxFileBytes" it is moved to "<file>.1") and, when "analytics.endpoint" is an
// http(s) URL, posted there as the same JSON. Nothing is retried; a failed post is one log line.
class AnalyticsStandIn : public AnalyticsClient {
  public:
    static constexpr const char* kDefaultFile = "analytics.jsonl";
    static constexpr double kDefaultMaxFileBytes = 4.0 * 1024 * 1024;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    AnalyticsApp DefaultApp() const override { return {"escape"}; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // One event as the line written and the body posted.
    static nlohmann::json EventJson(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters, long long timeMs);
    // The events file's path; empty when the setting names no bare file.
    static std::string FilePath();
};

}  // namespace engine
