#pragma once
#include <vector>

namespace game {

// The gate of the portrait cards: they open only once the other puzzle is solved and every gem sits in its
// socket, and they hear taps only once the other puzzle is solved.
namespace Puzzle18Rules {

// Every socket is complete; true when there are none.
bool AreSocketsComplete(const std::vector<bool>& complete);
// The card set stays blocked while the other puzzle is unsolved, else while a gem is missing.
bool IsCardSetLocked(bool machineSolved, bool gemsDone);
// A tap reaches the cards only while the world runs and the other puzzle is solved.
bool HearsTap(bool running, bool machineSolved);

}  // namespace Puzzle18Rules

}  // namespace game
