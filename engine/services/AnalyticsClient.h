#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The answer of the client's check whether the service can run here.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

// The client's application handle, given out once the service is available.
struct AnalyticsApp {
    std::string name;
};

// The analytics service client. The dependency check answers on the main thread.
class AnalyticsClient {
  public:
    virtual ~AnalyticsClient() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual AnalyticsApp DefaultApp() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The client the game uses: the one installed (tests) or else the stand-in the settings describe.
class Analytics {
  public:
    static std::shared_ptr<AnalyticsClient> DefaultInstance();
    static void Install(std::shared_ptr<AnalyticsClient> client);
    static void Reset();
};

}  // namespace engine
