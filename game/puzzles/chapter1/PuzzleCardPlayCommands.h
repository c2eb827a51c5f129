#pragma once

namespace game {

// Play-script commands for the card puzzles: "expect-sprite PATH ID" checks the picture a sprite renderer
// at PATH shows, and "expect-card-lock PATH true|false" whether the card puzzle in the puzzle room at PATH
// is blocked. Registered once when the game library is loaded.
class PuzzleCardPlayCommands {
  public:
    static void Register();
};

}  // namespace game
