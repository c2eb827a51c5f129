#pragma once

namespace game {

// The play-script commands of the scene loader: "request-scene NAME" asks the loader for a scene, as the
// game's own buttons do, and "expect-loading true|false" checks whether a load is running. Registered once
// when the game library is loaded.
class FlowPlayCommands {
  public:
    static void Register();
};

}  // namespace game
