#pragma once

namespace game {

// The play-script commands of the puzzle rooms: "enter-puzzle-room PATH" walks into the puzzle room at PATH
// through the room manager, as its entrance does, and "expect-solved PATH true|false" checks the solved
// state of the puzzle that room holds. Registered once when the game library is loaded.
class PuzzlePlayCommands {
  public:
    static void Register();
};

}  // namespace game
