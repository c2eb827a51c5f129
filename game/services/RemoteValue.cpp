/*
 * Decides, one value at a time, whether a delivered remote setting replaces the one the game has.
 * The two number functions share a gate that logs why it refuses a value, then narrow the accepted
 * double to int or float without leaving the target's range. The switch function only asks whether
 * the key was delivered.
 */
#include "game/services/RemoteValue.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
template <typename T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Whether a delivered number may replace the record's value; says why not when it may not.
template <typename T>
bool Usable(std::string_view key, const engine::RemoteConfigValue& value, T current) {
    const std::string quoted = "remote config: \"" + std::string(key) + "\"";
    if (!value.present) {
        engine::Log::Info(quoted + " is not delivered; the game keeps " + Text(current));
        return false;
    }
    const double number = value.DoubleValue();
    // Zero passes and does replace the current value, while -0.5 is refused even though it would
    // truncate to 0.
    if (!std::isfinite(number) || number < 0) {
        engine::Log::Warning(quoted + " is " + Text(number) + "; the game keeps " + Text(current));
        return false;
    }
    return true;
}
}  // namespace

int RemoteAmount(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    // Both limits are compared as doubles before the cast: 3e9 returns the largest int, while 12.9
    // passes both tests and becomes 12.
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

int RemoteAmountOr(std::string_view key, const engine::RemoteConfigValue& value, int current) {
    // NaN, infinities and negatives have been refused by now, so RemoteAmount only truncates and
    // caps here: 1e12 is accepted and gives the largest int.
    return Usable(key, value, current) ? RemoteAmount(value.DoubleValue()) : current;
}

float RemoteSecondsOr(std::string_view key, const engine::RemoteConfigValue& value, float current) {
    if (!Usable(key, value, current)) return current;
    const double seconds = value.DoubleValue();
    // Beyond the float range the narrowing would give infinity: a countdown that never runs out.
    return seconds > std::numeric_limits<float>::max() ? std::numeric_limits<float>::max()
                                                       : static_cast<float>(seconds);
}

bool RemoteSwitchOr(std::string_view key, const engine::RemoteConfigValue& value, bool current) {
    if (value.present) return value.BooleanValue();
    engine::Log::Info("remote config: \"" + std::string(key) + "\" is not delivered; the game keeps " +
                      (current ? "true" : "false"));
    return current;
}

}  // namespace game
