/*
 * Clamps a zero-based index and formats it: index 7 with count 5 becomes 4 and gives "5/5".
 */
#include "game/hints/HintHistoryText.h"

#include <algorithm>

namespace game {

std::string HintHistoryText(int& index, int count) {
    if (count <= 0) return "0/0";
    index = std::clamp(index, 0, count - 1);
    return std::to_string(index + 1) + "/" + std::to_string(count);
}

}  // namespace game
