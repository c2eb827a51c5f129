#pragma once

namespace game {

// A remote amount as the record stores it: truncated toward zero, held inside the int range, and 0 for a
// value that is not a number, so an odd value from the service never becomes undefined behaviour.
int RemoteAmount(double value);

}  // namespace game
