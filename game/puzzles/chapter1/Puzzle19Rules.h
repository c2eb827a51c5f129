#pragma once
#include <optional>
#include <utility>
#include <vector>

namespace game {

// The card-swap rule on plain numbers: cards are positions in one list, a group is a list of positions with
// a target sum.
namespace Puzzle19Rules {

struct Group {
    std::vector<int> cards;  // positions in the card list
    int iSumToCorrect = 0;
};

// The sum of the group's card numbers; a position outside the list counts nothing.
int SumOf(const std::vector<int>& numbers, const Group& group);
bool IsGroupCorrect(const std::vector<int>& numbers, const Group& group);
// Every group in order; the test stops at the first wrong one.
bool AreAllCorrect(const std::vector<int>& numbers, const std::vector<Group>& groups);
// A list of swaps (pairs of positions) that puts the numbers in an order meeting every group's sum; none
// when no order of these numbers does.
std::optional<std::vector<std::pair<int, int>>> Solve(const std::vector<int>& numbers,
                                                      const std::vector<Group>& groups);

}  // namespace Puzzle19Rules

}  // namespace game
