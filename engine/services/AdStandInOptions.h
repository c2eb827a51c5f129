#pragma once
#include <string>
#include <string_view>

namespace engine {

// How a stand-in ad network behaves, from the settings under `key` ("ads.primary", "ads.secondary"):
// "fill" the share of loads that get an ad (0..1, spread evenly: 0.5 fills every second load), "latency"
// and "initLatency" seconds before an answer, "showSeconds" how long an ad runs before it may pay its
// reward, "loadError" / "showError" / "initError" make every such call fail (a message, or for the video
// network a failure kind such as "NO_FILL").
struct AdStandInOptions {
    double fill = 1;
    double latency = 0.5;
    double initLatency = 0.1;
    float showSeconds = 3;
    std::string loadError;
    std::string showError;
    std::string initError;

    static AdStandInOptions FromSettings(std::string_view key);
};

// Deterministic fill: each load adds `fill` to a credit and is filled when the credit reaches 1.
class AdFill {
  public:
    bool Next(double fill);

  private:
    double credit_ = 0;
};

}  // namespace engine
