/*
 * Polls the device's reachability from a coroutine and leaves the outcome in eSTATUS for the owner
 * to watch.
 */
#include "game/ui/Internet.h"

#include "engine/net/Reachability.h"

namespace game {

bool Internet::isAvailable() const {
    return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

engine::Routine Internet::IeChecking() {
    const unsigned check = ++_checkNumber;
    eSTATUS = STATUS::checking;
    int tries = kTries;
    while (true) {
        if (isAvailable()) {
            eSTATUS = STATUS::ready;
            co_return;
        }
        // Failed tries fall at about 0, 1 and 2 seconds; the third brings the count to 0, and
        // no_internet follows at about 3.
        --tries;
        engine::WaitForSecondsRealtime pause{kSecondsBetweenTries};
        co_await pause;
        if (check != _checkNumber) co_return;  // a newer check took over
        if (tries <= 0) {
            eSTATUS = STATUS::no_internet;
            co_return;
        }
    }
}

}  // namespace game
