// The card-swap rule: group sums, the solution test over the three groups and the search for swaps.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/Puzzle19Rules.h"

namespace {

using game::Puzzle19Rules::Group;

// Checks the card arithmetic without any scene: a group names positions in the number list and the
// sum they must reach, the puzzle is solved when all groups reach theirs, and the search returns
// swaps that get there. For the case {5, 9} with target 6, position 5 holds 6 and position 9 does
// not exist, so the sum is 6.
TEST(CardSwapRules, AGroupIsCorrectWhenItsNumbersAddUpToItsTarget) {
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6};
    struct Case {
        Group group;
        bool correct;
    } cases[] = {
        {{{0, 1}, 3}, true}, {{{0, 1}, 4}, false}, {{{2, 3, 4}, 12}, true},
        {{{}, 0}, true},     {{{5, 9}, 6}, true},  // a position past the list counts nothing
    };
    for (const auto& c : cases) EXPECT_EQ(game::Puzzle19Rules::IsGroupCorrect(numbers, c.group), c.correct);
}

TEST(CardSwapRules, ThePuzzleIsSolvedOnlyWhenEveryGroupIsCorrect) {
    std::vector<Group> groups = {{{0, 1}, 3}, {{2, 3}, 7}, {{4, 5}, 11}};
    EXPECT_TRUE(game::Puzzle19Rules::AreAllCorrect({1, 2, 3, 4, 5, 6}, groups));
    // The sums are 3, 4 + 3 = 7 and 6 + 6 = 12, so only the last group misses its 11.
    EXPECT_FALSE(game::Puzzle19Rules::AreAllCorrect({1, 2, 4, 3, 6, 6}, groups)) << "last group wrong";
    EXPECT_FALSE(game::Puzzle19Rules::AreAllCorrect({2, 2, 3, 4, 5, 6}, groups)) << "first group wrong";
}

// The first two groups hold 15 and 6 but need 6 and 15, while the third already has 24. The swaps
// are pairs of positions and are applied in the order given. Nine cards can be brought into any
// order with at most eight swaps, hence the limit.
TEST(CardSwapRules, TheSearchedSwapsSolveTheCards) {
    std::vector<int> numbers = {6, 5, 4, 3, 2, 1, 9, 8, 7};
    std::vector<Group> groups = {{{0, 1, 2}, 6}, {{3, 4, 5}, 15}, {{6, 7, 8}, 24}};
    auto swaps = game::Puzzle19Rules::Solve(numbers, groups);
    ASSERT_TRUE(swaps.has_value());
    for (auto [a, b] : *swaps) std::swap(numbers[a], numbers[b]);
    EXPECT_TRUE(game::Puzzle19Rules::AreAllCorrect(numbers, groups));
    EXPECT_LE(swaps->size(), 8u);
}

TEST(CardSwapRules, TheSearchReportsImpossibleTargets) {
    std::vector<Group> groups = {{{0, 1}, 3}, {{2, 3}, 100}};
    EXPECT_FALSE(game::Puzzle19Rules::Solve({1, 2, 3, 4}, groups).has_value());
    // The search gives up on a position past the list, whereas the group test merely leaves it out
    // of the sum.
    EXPECT_FALSE(game::Puzzle19Rules::Solve({1, 2}, {{{0, 5}, 3}}).has_value()) << "card outside the list";
}

}  // namespace
