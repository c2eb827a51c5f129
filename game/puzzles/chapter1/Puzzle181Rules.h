#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

namespace game {

// The gear-train rules on plain numbers: meshing, the peg a dropped gear takes, the speed a driven gear
// turns at, the drive rule over a whole board frame by frame, and a search for where to put loose gears.
namespace Puzzle181Rules {

// A gear takes a peg lying at most this far from its centre (inclusive).
inline constexpr float kPegReach = 0.2f;
// Two gears mesh when their centre distance misses the sum of their radii by less than this.
inline constexpr float kDefaultMeshTolerance = 0.11f;

// |r1 + r2 - d| < tolerance, d the distance of the centres in the plane.
bool Meshes(engine::Vector2 c1, float r1, engine::Vector2 c2, float r2, float tolerance);
// The first peg in list order at most 0.2 from `from`; -1 for none.
int PegAt(const std::vector<engine::Vector2>& pegs, engine::Vector2 from);
// The speed of a gear driven by another: the opposite sense at the inverse ratio of the radii. A gear
// without a radius (its rim marker missing) stands still rather than spin without bound.
float DrivenSpeed(float driverSpeed, float driverRadius, float radius);

// One gear of a board model.
struct Gear {
    engine::Vector2 pos;
    float radius = 0;
    bool onPeg = false;
    bool turning = false;
    float speed = 0;  // degrees per second
};
// The first gear in list order that meshes with gear `of` (itself included, as the controller does); -1.
int DriverOf(const std::vector<Gear>& gears, int of, float tolerance);
// One frame of the drive rule, each gear in list order seeing what the earlier ones did this frame: a gear
// on a peg turns exactly while its driver turns; a gear on no peg keeps its state.
void Step(std::vector<Gear>& gears, float tolerance);
// Frames until nothing changes any more (at most `maxFrames`); returns whether it settled.
bool Settle(std::vector<Gear>& gears, float tolerance, int maxFrames = 100);

// A board to solve: fixed gears (the starting gear first among them, the target somewhere) and loose
// gears that may each go on one free peg or stay off the board.
struct Board {
    std::vector<engine::Vector2> pegs;
    std::vector<Gear> gears;  // every gear in the drive list's order, in its start place
    std::vector<int> loose;   // the gears the player places
    int target = -1;          // index in `gears`
    float tolerance = kDefaultMeshTolerance;
};
// For each loose gear, in `loose` order, the peg it goes on (-1: left off) so that the target turns once
// the train has settled; none when no placement does. Smallest number of placed gears first.
std::optional<std::vector<int>> Solve(const Board& board);
// The board's gears with the loose ones placed as `placement` says (off-board gears keep their start).
std::vector<Gear> Place(const Board& board, const std::vector<int>& placement);

}  // namespace Puzzle181Rules

}  // namespace game
