#pragma once

namespace game {

// The play-script commands around the main menu: "set-play-count N" writes how often the player has
// played a chapter into the global record (saved, as a played chapter would), and
// "expect-interactable PATH true|false" checks whether the button at PATH takes clicks. Registered once
// when the game library is loaded.
class MenuPlayCommands {
  public:
    static void Register();
};

}  // namespace game
