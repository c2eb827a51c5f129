/*
 * Plain boolean rules for the card gate; with the machine solved but a gem missing, taps are heard
 * while the set stays locked.
 */
#include "game/puzzles/chapter1/Puzzle18Rules.h"

namespace game::Puzzle18Rules {

bool AreSocketsComplete(const std::vector<bool>& complete) {
    for (bool socket : complete)
        if (!socket) return false;
    return true;
}

bool IsCardSetLocked(bool machineSolved, bool gemsDone) {
    return !machineSolved || !gemsDone;
}

bool HearsTap(bool running, bool machineSolved) {
    return running && machineSolved;
}

}  // namespace game::Puzzle18Rules
