#pragma once

namespace game {

// Play-script commands on the popups: "show-popup NAME" and "show-note NAME" (shown and set the way the
// game's own callers do it), and "expect-popup NAME true|false". Registered once when the game library is
// loaded.
class UiPlayCommands {
  public:
    static void Register();
};

}  // namespace game
