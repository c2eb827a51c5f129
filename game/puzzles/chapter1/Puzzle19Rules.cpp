/*
 * Checks group sums and finds swaps that satisfy them. Solve works in two stages: Place searches
 * by backtracking for a layout, drawing numbers from a pool of counts, and the differences between
 * the starting order and that layout then become swaps. The pool and layout are shared by
 * reference through the recursion, so a failed attempt has to hand its number back.
 */
#include "game/puzzles/chapter1/Puzzle19Rules.h"

#include <map>

namespace game::Puzzle19Rules {

int SumOf(const std::vector<int>& numbers, const Group& group) {
    int sum = 0;
    for (int card : group.cards)
        if (card >= 0 && card < static_cast<int>(numbers.size())) sum += numbers[card];
    return sum;
}

bool IsGroupCorrect(const std::vector<int>& numbers, const Group& group) {
    return SumOf(numbers, group) == group.iSumToCorrect;
}

bool AreAllCorrect(const std::vector<int>& numbers, const std::vector<Group>& groups) {
    for (const Group& group : groups)
        if (!IsGroupCorrect(numbers, group)) return false;
    return true;
}

namespace {
// Fills the grouped positions one by one from the numbers still unplaced, checking each group once full.
bool Place(const std::vector<int>& slots, size_t at, std::map<int, int>& pool, std::vector<int>& layout,
           const std::vector<Group>& groups) {
    // An empty group is never touched by a placement, so one with a nonzero target fails only
    // here.
    if (at == slots.size()) return AreAllCorrect(layout, groups);
    // The pool is keyed by value, so equal numbers are tried once per slot instead of once per
    // copy.
    for (auto& [number, count] : pool) {
        if (count == 0) continue;
        --count;
        layout[slots[at]] = number;
        bool groupsFine = true;
        for (const Group& group : groups) {
            // A group is full when none of its cards waits in a later slot. With slots {0, 1, 2},
            // group {0, 1} is first judged when slot 1 is filled, which cuts off wrong branches
            // early.
            bool full = true, touches = false;
            for (int card : group.cards) {
                touches = touches || card == slots[at];
                for (size_t later = at + 1; later < slots.size(); ++later)
                    full = full && slots[later] != card;
            }
            if (touches && full && !IsGroupCorrect(layout, group)) groupsFine = false;
        }
        // On success the counts stay reduced, leaving in the pool just the numbers Solve deals to
        // ungrouped positions.
        if (groupsFine && Place(slots, at + 1, pool, layout, groups)) return true;
        ++count;
    }
    return false;
}
}  // namespace

std::optional<std::vector<std::pair<int, int>>> Solve(const std::vector<int>& numbers,
                                                      const std::vector<Group>& groups) {
    const int n = static_cast<int>(numbers.size());
    std::vector<int> slots;  // grouped positions, each once, in group order
    for (const Group& group : groups)
        for (int card : group.cards) {
            // A position outside the list means no solution here, whereas SumOf merely skips it.
            if (card < 0 || card >= n) return std::nullopt;
            bool known = false;
            for (int s : slots) known = known || s == card;
            if (!known) slots.push_back(card);
        }
    std::map<int, int> pool;
    for (int number : numbers) ++pool[number];
    std::vector<int> layout = numbers;
    if (!Place(slots, 0, pool, layout, groups)) return std::nullopt;
    // Ungrouped positions take the numbers left over.
    std::vector<bool> grouped(n, false);
    for (int s : slots) grouped[s] = true;
    for (int i = 0; i < n; ++i) {
        if (grouped[i]) continue;
        for (auto& [number, count] : pool)
            if (count > 0) {
                layout[i] = number;
                --count;
                break;
            }
    }
    std::vector<std::pair<int, int>> swaps;
    std::vector<int> current = numbers;
    // Settles positions from left to right. From {1, 2, 3} to {3, 1, 2}, swap (0, 2) gives {3, 2,
    // 1} and swap (1, 2) finishes; a number already in its final place is not taken.
    for (int i = 0; i < n; ++i) {
        if (current[i] == layout[i]) continue;
        for (int j = i + 1; j < n; ++j)
            if (current[j] == layout[i] && current[j] != layout[j]) {
                std::swap(current[i], current[j]);
                swaps.emplace_back(i, j);
                break;
            }
    }
    return swaps;
}

}  // namespace game::Puzzle19Rules
