#pragma once

namespace game {

// Connects the settings popup's ad seam to the ad manager and the consent controller. Each answer asks the
// registered instance at the time of the call, so a missing one counts as "none" there.
class AdsLinks {
  public:
    static void Install();
};

}  // namespace game
