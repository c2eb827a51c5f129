#pragma once
#include <cstdlib>

// SDL's drivers that need no display and no sound card; a developer can still pick others in the
// environment (SDL_VIDEODRIVER=x11 under Xvfb, say).
inline void UseDisplaylessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
