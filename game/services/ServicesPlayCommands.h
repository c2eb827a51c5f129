#pragma once

namespace game {

// Play-script commands of the services: "services-setting KEY VALUE" changes a remoteConfig.*, analytics.*
// or promotion.* setting for the rest of the run (a value that reads as JSON is taken as JSON, else as text).
class ServicesPlayCommands {
  public:
    static void Register();
};

}  // namespace game
