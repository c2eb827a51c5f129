#pragma once

namespace game {

// Play-script commands of the ad layer: "ads-setting KEY VALUE" changes an "ads." or "consent." setting
// (VALUE read as JSON, else as text) and makes the stand-ins rebuild from the settings on their next use,
// so a script can choose fill, latency or region before the menu starts; "expect-rewarded-ready
// true|false" checks whether a rewarded video is ready; "expect-ad-overlay NAME true|false" whether the ad
// overlay ("AdOverlay") or the consent form ("ConsentForm") is on screen.
class AdsPlayCommands {
  public:
    static void Register();
};

}  // namespace game
