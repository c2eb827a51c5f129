#pragma once

namespace engine {

// Scripted player input: taps, presses, drags, releases and swipes of one finger; the back key; pause.
class PlayInputCommands {
  public:
    static void Register();
};

}  // namespace engine
