#include "engine/services/AdStandInOptions.h"

#include <algorithm>

#include "engine/core/Settings.h"

namespace engine {

AdStandInOptions AdStandInOptions::FromSettings(std::string_view key) {
    const std::string k(key);
    AdStandInOptions o;
    o.fill = std::clamp(Settings::GetDouble(k + ".fill", o.fill), 0.0, 1.0);
    o.latency = std::max(0.0, Settings::GetDouble(k + ".latency", o.latency));
    o.initLatency = std::max(0.0, Settings::GetDouble(k + ".initLatency", o.initLatency));
    o.showSeconds = static_cast<float>(std::max(0.0, Settings::GetDouble(k + ".showSeconds", o.showSeconds)));
    o.loadError = Settings::GetString(k + ".loadError");
    o.showError = Settings::GetString(k + ".showError");
    o.initError = Settings::GetString(k + ".initError");
    return o;
}

bool AdFill::Next(double fill) {
    credit_ += fill;
    // The tolerance absorbs rounding: ten additions of 0.1 sum to just under 1, yet the tenth load
    // is filled.
    if (credit_ + 1e-9 < 1) return false;
    credit_ -= 1;
    return true;
}

}  // namespace engine
