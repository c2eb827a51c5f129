#pragma once
#include <string>

namespace game {

// The history position text: "0/0" when empty, else the 1-based position of the clamped index over the
// count. `index` comes back clamped (unchanged when the history is empty).
std::string HintHistoryText(int& index, int count);

}  // namespace game
