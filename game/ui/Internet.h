#pragma once
#include "engine/content/EnumInfo.h"
#include "engine/core/Routine.h"

namespace game {

// The reachability probe: asks the device whether any network is reachable, up to three times one second
// of real time apart. No request is sent, so a network without internet access counts as available. A plain
// object: whoever owns it starts IeChecking on a component that outlives the check.
class Internet {
  public:
    enum class STATUS : int { checking = 0, no_internet = 1, ready = 2 };

    static constexpr int kTries = 3;
    static constexpr float kSecondsBetweenTries = 1;

    STATUS eSTATUS = STATUS::checking;

    bool isAvailable() const;
    // Sets eSTATUS to ready at the first try that finds a network, or to no_internet one second after the
    // third failed try. Starting it again on the same probe starts over: an earlier check still waiting
    // ends without writing, so a stale outcome never overwrites the newer one.
    engine::Routine IeChecking();

  private:
    unsigned _checkNumber = 0;  // the number of the newest check; older ones see it changed
};

}  // namespace game

ENGINE_ENUM(game::Internet::STATUS, {"checking", 0}, {"no_internet", 1}, {"ready", 2})
