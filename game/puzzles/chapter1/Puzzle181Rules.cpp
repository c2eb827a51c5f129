/*
 * Simulates the gear train without scene objects and searches for a placement that drives the
 * target. Step applies one frame of the drive rule, Settle repeats it until nothing changes, and
 * Solve runs Place and Settle on candidate placements. The scene's gears use the same meshing, peg
 * and speed functions, so a change to those alters the puzzle as played too.
 */
#include "game/puzzles/chapter1/Puzzle181Rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game::Puzzle181Rules {

bool Meshes(engine::Vector2 c1, float r1, engine::Vector2 c2, float r2, float tolerance) {
    // With radii 1 and 0.5 and a tolerance of 0.11, centres between 1.39 and 1.61 apart mesh.
    return std::fabs(r1 + r2 - engine::Vector2::Distance(c1, c2)) < tolerance;
}

int PegAt(const std::vector<engine::Vector2>& pegs, engine::Vector2 from) {
    for (int i = 0; i < static_cast<int>(pegs.size()); ++i)
        if (engine::Vector2::Distance(pegs[i], from) <= kPegReach) return i;
    return -1;
}

float DrivenSpeed(float driverSpeed, float driverRadius, float radius) {
    // Written as a negation so that a NaN radius also gives 0.
    if (!(radius > 0)) return 0;
    // A driver of radius 1 at 90 degrees per second turns a gear of radius 0.5 at -180.
    return -(driverSpeed * driverRadius / radius);
}

int DriverOf(const std::vector<Gear>& gears, int of, float tolerance) {
    // Only the first match counts: a gear between two neighbours follows the earlier one, even if
    // only the later one turns.
    for (int i = 0; i < static_cast<int>(gears.size()); ++i)
        if (Meshes(gears[i].pos, gears[i].radius, gears[of].pos, gears[of].radius, tolerance)) return i;
    return -1;
}

void Step(std::vector<Gear>& gears, float tolerance) {
    for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
        Gear& gear = gears[i];
        // Skipping gears off the pegs lets one that is already turning act as the source of the
        // train.
        if (!gear.onPeg) continue;
        int driver = DriverOf(gears, i, tolerance);
        gear.turning = driver >= 0 && gears[driver].turning;
        if (gear.turning) gear.speed = DrivenSpeed(gears[driver].speed, gears[driver].radius, gear.radius);
    }
}

bool Settle(std::vector<Gear>& gears, float tolerance, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        std::vector<Gear> before = gears;
        Step(gears, tolerance);
        bool same = true;
        for (size_t i = 0; i < gears.size() && same; ++i)
            same = gears[i].turning == before[i].turning && gears[i].speed == before[i].speed;
        // Step depends on nothing but the gears, so one unchanged frame proves that later ones
        // change nothing. That frame counts towards maxFrames: a board that changes once needs
        // two.
        if (same) return true;
    }
    return false;
}

std::vector<Gear> Place(const Board& board, const std::vector<int>& placement) {
    std::vector<Gear> gears = board.gears;
    for (size_t k = 0; k < board.loose.size() && k < placement.size(); ++k) {
        Gear& gear = gears[board.loose[k]];
        // A gear left off can still be picked by DriverOf at its start place.
        if (placement[k] < 0) continue;
        gear.pos = board.pegs[placement[k]];
        gear.onPeg = true;
        // A placed gear must earn its turning from a driver in the next Step.
        gear.turning = false;
    }
    return gears;
}

std::optional<std::vector<int>> Solve(const Board& board) {
    if (board.target < 0 || board.target >= static_cast<int>(board.gears.size())) return std::nullopt;
    const int n = static_cast<int>(board.loose.size());
    std::vector<bool> taken(board.pegs.size(), false);
    // Pegs that fixed gears already sit on are not free.
    for (int i = 0; i < static_cast<int>(board.gears.size()); ++i) {
        // A loose gear's start peg stays free, since the search may move the gear away.
        if (std::find(board.loose.begin(), board.loose.end(), i) != board.loose.end()) continue;
        int peg = PegAt(board.pegs, board.gears[i].pos);
        if (peg >= 0) taken[peg] = true;
    }
    std::optional<std::vector<int>> best;
    // One more than can be placed, so that a solution using all n gears still beats it.
    int bestPlaced = n + 1;
    std::vector<int> placement(n, -1);
    std::function<void(int, int)> tryFrom = [&](int k, int placed) {
        // Cuts branches that cannot improve on the best, so the first solution found with a given
        // count is kept. Two loose gears and three pegs give at most 1 + 6 + 6 = 13 placements.
        if (placed >= bestPlaced) return;
        if (k == n) {
            std::vector<Gear> gears = Place(board, placement);
            Settle(gears, board.tolerance);
            if (gears[board.target].turning) {
                best = placement;
                bestPlaced = placed;
            }
            return;
        }
        placement[k] = -1;
        tryFrom(k + 1, placed);
        for (int p = 0; p < static_cast<int>(board.pegs.size()); ++p) {
            if (taken[p]) continue;
            taken[p] = true;
            placement[k] = p;
            tryFrom(k + 1, placed + 1);
            // Frees the peg again for the other branches.
            taken[p] = false;
        }
        placement[k] = -1;
    };
    tryFrom(0, 0);
    return best;
}

}  // namespace game::Puzzle181Rules
