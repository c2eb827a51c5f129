#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsClient.h"

namespace engine {

// An analytics client for tests: answers the dependency check with `status` through the main-thread queue
// and keeps every event it was handed.
class AnalyticsClientFake : public AnalyticsClient {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    DependencyStatus status = DependencyStatus::Available;
    int checks = 0;
    std::vector<Event> events;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    AnalyticsApp DefaultApp() const override { return {"fake"}; }
    // When set, every LogEvent fails with this value thrown (not a std::exception).
    int throwOnLog = 0;

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        if (throwOnLog) throw throwOnLog;
        events.push_back({name, parameters});
    }
};

}  // namespace engine
