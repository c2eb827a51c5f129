#pragma once
#include <string>

namespace game {

// The inventory's and hot-spots' way to the chapter scene's note board; skipped, with one log line, while the
// scene has no play-screen controller.
class NoteBoard {
  public:
    static void Show(const std::string& text);
    // "locked"
    static void ShowLocked();
};

}  // namespace game
