#pragma once

namespace engine {

// The one listener: a master volume over every source and a pause that holds every source where it is.
class AudioListener {
  public:
    static float volume();
    static void volume(float value);  // clamped to 0..1
    static bool pause();
    static void pause(bool value);
};

}  // namespace engine
