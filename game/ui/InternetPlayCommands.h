#pragma once

namespace game {

// The play-script command on the network: "set-reachability on|off|auto" switches what the device reports
// from then on (the "reachability" setting). Registered once when the game library is loaded.
class InternetPlayCommands {
  public:
    static void Register();
};

}  // namespace game
