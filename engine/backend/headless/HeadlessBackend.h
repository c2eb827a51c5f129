#pragma once

namespace engine {

// Runs the engine with no window and no sound device, in fixed steps of 1/60 s of game time. SIGTERM,
// SIGINT and SIGHUP end the run after the step they arrive in (see QuitSignals).
class HeadlessBackend {
  public:
    static void Step();
    // Up to `frames` steps, fewer when the game quits; the number of steps taken.
    static int Run(int frames);
    // Until the game quits, paced to the wall clock so an interactive headless run does not spin.
    static void RunPaced();
};

}  // namespace engine
