#pragma once

namespace game {

// The play-script commands around the closing scenes and chapter selection: "set-chapter-finished
// CHAPTER true|false" writes a chapter record's finished flag (saved, as finishing the chapter would),
// and "expect-url URL|none" checks the last link the game asked to open since the previous check (a URL
// ending in '*' matches every link that begins with the rest).
// Registered once when the game library is loaded.
class StoryPlayCommands {
  public:
    static void Register();
};

}  // namespace game
