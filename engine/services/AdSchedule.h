#pragma once
#include <functional>

namespace engine {

// Hands the stand-ins' answers to the main thread after a latency counted in engine real time, so a
// headless run (fixed steps) sees the same answer on the same frame every time. An answer due now still
// goes through the main-thread queue: the caller never gets it within its own call.
class AdSchedule {
  public:
    static void After(double seconds, std::function<void()> fn);
    static int Pending();  // answers not yet handed over
    static void Reset();   // drops them
};

}  // namespace engine
