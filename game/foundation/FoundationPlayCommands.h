#pragma once

namespace game {

// The play-script expectations on the player data and the game state: "expect-gold N" and
// "expect-state STATE". Registered once when the game library is loaded.
class FoundationPlayCommands {
  public:
    static void Register();
};

}  // namespace game
