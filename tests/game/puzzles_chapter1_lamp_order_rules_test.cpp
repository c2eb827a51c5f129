// The lamp-order rule: lamps lit in list order solve on the last one, and a wrong lamp spoils the attempt.
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzles/chapter1/Puzzle171Rules.h"

namespace {
using game::Puzzle171Rules::IsOrderComplete;
using game::Puzzle171Rules::LightLamp;
using game::Puzzle171Rules::Outcome;

struct Attempt {
    const char* what;
    int count;
    std::vector<int> lamps;  // the place in the order of each lamp lit, -1 for a lamp in no place
    std::vector<Outcome> outcomes;
};

TEST(LampOrderRules, EachLampOfAnAttemptIsJudgedAgainstItsPositionAndEarlierMistakes) {
    const std::vector<Attempt> cases = {
        {"in order", 3, {0, 1, 2}, {Outcome::Lit, Outcome::Lit, Outcome::Solved}},
        {"a single lamp", 1, {0}, {Outcome::Solved}},
        {"the first lamp wrong", 3, {1}, {Outcome::Wrong}},
        {"the last position wrong", 3, {0, 2, 1}, {Outcome::Lit, Outcome::Wrong, Outcome::Wrong}},
        // Before the lamps go out a wrong start would otherwise line up: B, A, C must not solve A, B, C.
        {"a match after a mistake", 3, {1, 0, 2}, {Outcome::Wrong, Outcome::Wrong, Outcome::Wrong}},
        {"a lamp outside the order", 2, {-1, 1}, {Outcome::Wrong, Outcome::Wrong}},
        {"more lamps than the order holds", 1, {0, 0}, {Outcome::Solved, Outcome::Wrong}},
    };
    for (const Attempt& c : cases) {
        int index = -1;
        bool spoilt = false;
        for (size_t i = 0; i < c.lamps.size(); ++i) {
            auto step = LightLamp(index, c.lamps[i], c.count, spoilt);
            EXPECT_EQ(step.iIndex, index + 1) << c.what << ", lamp " << i;
            EXPECT_EQ(step.outcome, c.outcomes[i]) << c.what << ", lamp " << i;
            index = step.iIndex;
            spoilt = spoilt || step.outcome == Outcome::Wrong;
        }
    }
}

TEST(LampOrderRules, AnAttemptIsCompleteOnlyAtTheLastPositionWithoutAMistake) {
    struct Case {
        int iIndex, count;
        bool spoilt, complete;
    };
    const std::vector<Case> cases = {
        {2, 3, false, true},   {1, 3, false, false},  {2, 3, true, false},
        {-1, 0, false, false}, {-1, 3, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOrderComplete(c.iIndex, c.count, c.spoilt), c.complete)
            << c.iIndex << " of " << c.count << (c.spoilt ? " spoilt" : "");
}

}  // namespace
