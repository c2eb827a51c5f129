#pragma once

namespace game {

// The reachability probe: asks the device whether any network is reachable. No request is sent, so a
// network without internet access counts as available.
class Internet {
  public:
    bool isAvailable() const;
};

}  // namespace game
