#pragma once

namespace game {

// The play-script command around the hint panel: "expect-image PATH ID|none" checks which picture (by its
// asset id) the UI image at PATH shows. Registered once when the game library is loaded.
class HintPlayCommands {
  public:
    static void Register();
};

}  // namespace game
