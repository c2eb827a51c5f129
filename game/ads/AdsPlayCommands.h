#pragma once

namespace game {

// Play-script commands of the ad layer: "expect-rewarded-ready true|false" checks whether a rewarded video
// is ready; "expect-ad-overlay NAME true|false" whether the ad overlay ("AdOverlay") or the consent form
// ("ConsentForm") is on screen. The ad settings themselves are changed with "services-setting".
class AdsPlayCommands {
  public:
    static void Register();
};

}  // namespace game
