/*
 * Turns the time between calls into a clamped delta, sleeping towards a deadline kept from one
 * call to the next.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

double FramePacer::Tick(int fps, bool vsync) {
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds(fps)));
    auto now = Clock::now();
    if (vsync) {
        if (now - last_ < frame / 2) {
            std::this_thread::sleep_until(last_ + frame);
            now = Clock::now();
        }
        next_ = now;
    } else if ((next_ += frame) > now) {
        // The deadline advances by whole frames, not from the wake-up time: at 60 fps a 2 ms
        // oversleep shortens the next wait instead of adding up.
        std::this_thread::sleep_until(next_);
        now = Clock::now();
    } else if (now - next_ > frame) {
        next_ = now;  // behind by more than a frame: do not race to catch up
    }
    const double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(dt, 0.0, kLongestFrame);
}

}  // namespace engine
