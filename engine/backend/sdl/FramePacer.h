#pragma once
#include <chrono>

namespace engine {

// The real clock of the window: each Tick returns the seconds since the last one, after sleeping out what
// is left of the frame at the target rate. With vsync the present already waited for the display, and
// sleeping on top would miss its beat; only a frame far too short (a vsync that does not wait) sleeps.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // A long stall (a debugger, a dragged window) counts as this much, so time does not leap.
    static constexpr double kLongestFrame = 0.25;

    FramePacer() : last_(Clock::now()), next_(last_) {}
    // `fps` <= 0 means the default of 60.
    double Tick(int fps, bool vsync = false);
    static double FrameSeconds(int fps) { return 1.0 / (fps > 0 ? fps : 60); }

  private:
    Clock::time_point last_;
    Clock::time_point next_;
};

}  // namespace engine
