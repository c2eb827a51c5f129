#pragma once

namespace game {

// Play-script command of the services: "services-setting KEY VALUE" changes an ads.*, consent.*,
// remoteConfig.*, analytics.* or promotion.* setting for the rest of the run (a value that reads as JSON is
// taken as JSON, else as text); after an ads.* or consent.* change the ad stand-ins are made again from the
// settings on their next use, so a script can choose fill, latency or region before the menu starts.
class ServicesPlayCommands {
  public:
    static void Register();
};

}  // namespace game
