#pragma once

namespace game {

// The play-script commands of the chapter's rooms: "expect-room NAME" checks the room made current last,
// "expect-saved-room N" the main-room index in the global record, "expect-x PATH X" an object's world x
// (to 0.01), and "expect-camera-group room|puzzle|zoom" the play screen's button group in front.
// Registered once when the game library is loaded.
class WorldPlayCommands {
  public:
    static void Register();
};

}  // namespace game
