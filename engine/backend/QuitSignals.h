#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP ask the game to quit like closing its window does, so the run loop ends, the
// quitting notice writes what is still queued, and the process exits cleanly. A second signal while that
// runs ends the process at once.
class QuitSignals {
  public:
    static void Install();  // once per process; later calls do nothing
    // On the main thread, each frame: a signal that came turns into Application::Quit.
    static void Poll();
};

}  // namespace engine
