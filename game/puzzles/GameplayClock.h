#pragma once

namespace game {

// The puzzles' view of the chapter scene controller's first-second timer: puzzle activation and the reset
// sound count only once a chapter scene has settled.
class GameplayClock {
  public:
    // The scene's controller exists and its first second has passed; false without a controller.
    static bool IsInGame();
};

}  // namespace game
