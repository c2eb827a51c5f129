// The portrait cards' gate: the other puzzle first, then every gem socket; taps only once the machine runs.
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzles/chapter1/Puzzle18Rules.h"

namespace {
using namespace game::Puzzle18Rules;

TEST(CardGateRules, TheCardsOpenOnlyWithTheMachineSolvedAndEveryGemPlaced) {
    struct Case {
        bool machine;
        std::vector<bool> sockets;
        bool locked;
    };
    const std::vector<Case> cases = {
        {false, {true, true, true}, true},  // the gems alone do not open it
        {true, {true, false, true}, true},
        {true, {true, true, true}, false},
        {false, {false, false, false}, true},
        {true, {}, false},  // a room with no sockets waits only for the machine
    };
    for (const Case& c : cases) {
        bool gems = AreSocketsComplete(c.sockets);
        EXPECT_EQ(IsCardSetLocked(c.machine, gems), c.locked)
            << "machine " << c.machine << ", " << c.sockets.size() << " sockets";
    }
}

TEST(CardGateRules, ATapReachesTheCardsOnlyWhileRunningWithTheMachineSolved) {
    EXPECT_TRUE(HearsTap(true, true));
    EXPECT_FALSE(HearsTap(true, false));
    EXPECT_FALSE(HearsTap(false, true));
    EXPECT_FALSE(HearsTap(false, false));
}

}  // namespace
