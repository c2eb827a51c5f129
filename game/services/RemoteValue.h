#pragma once
#include <string_view>

#include "engine/services/RemoteConfigClient.h"

namespace game {

// A remote amount as the record stores it: truncated toward zero, held inside the int range, and 0 for a
// value that is not a number, so an odd value from the service never becomes undefined behaviour.
int RemoteAmount(double value);

// What the global record keeps of one remote value: the delivered value, or `current` (the value the game
// had before the fetch) when the service did not deliver the key, or, for numbers, delivered one that is
// negative or not finite. Gold amounts, prices and intervals are never negative; a refused value is logged.
int RemoteAmountOr(std::string_view key, const engine::RemoteConfigValue& value, int current);
float RemoteSecondsOr(std::string_view key, const engine::RemoteConfigValue& value, float current);
bool RemoteSwitchOr(std::string_view key, const engine::RemoteConfigValue& value, bool current);

}  // namespace game
