#pragma once
#include <string>

namespace game {

// The icon name of a game: its name without spaces, lower-cased, with slashes, backslashes and ".." removed.
// A name that still holds anything but a-z, 0-9, '-', '_' or '.', starts with '.', is empty or is longer
// than 64 bytes becomes "icon-" and a hash of the whole name instead, so a feed can never steer a cache
// file out of the data folder or onto a file the game keeps there.
std::string PromotionIconName(const std::string& gameName);

}  // namespace game
