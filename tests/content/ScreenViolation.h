#pragma once
#include <string>

namespace content_test {

// One rule a drawn screen breaks: where (screen, aspect, pan end), what (object path), which rule, and the
// figures that show it.
struct ScreenViolation {
    std::string screen;
    std::string aspect;
    std::string pan;
    std::string object;
    std::string rule;
    std::string detail;

    // "Hall 16:9 (1280x720), left end: Rooms/Hall/Vase/GreenBulb: tap target under 48x48: 37x14 px ..."
    std::string Line() const {
        return screen + " " + aspect + ", " + pan + ": " + object + ": " + rule + ": " + detail;
    }
};

}  // namespace content_test
