#pragma once
#include <string>
#include <vector>

#include "tests/content/ScreenRuleChecker.h"
#include "tests/content/ScreenViolation.h"

namespace content_test {

// Chapter 1 opened as a player opens it (title screen, then the chapter), at one screen size, and shown
// room by room as the player sees it: a main room at both ends of its pan, a puzzle room as it opens.
class ChapterScreenTour {
  public:
    struct Aspect {
        std::string name;
        int width, height;
    };
    // 16:9, 21:9 and 4:3, all 720 pixels high.
    static const std::vector<Aspect>& Aspects();

    // Starts the game afresh on the data folder `dataDir` at the aspect's size and opens chapter 1.
    static bool Open(const Aspect& aspect, const std::string& dataDir, std::string& error);
    // The rooms of the open chapter, in the room manager's order.
    static std::vector<std::string> RoomNames();
    // Shows the room and checks every view of it with `checker`.
    static bool CheckRoom(const std::string& room, const Aspect& aspect, ScreenRuleChecker& checker,
                          std::vector<ScreenViolation>& out, std::string& error);
};

}  // namespace content_test
