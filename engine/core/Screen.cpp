/*
 * Stores the screen size and safe area in one static state that Reset returns to its defaults.
 */
#include "engine/core/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1280, height = 720;
    Rect safe{0, 0, 1280, 720};
    bool safeSet = false;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { Screen::Reset(); }), true);
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() {
    (void)g_registered;
    // Until SetSafeArea is called, the area follows the current size; afterwards it keeps the
    // given rectangle even if SetSize changes the screen.
    return S().safeSet ? S().safe : Rect{0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}
float Screen::dpi() { return 96.f; }
void Screen::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so dividing by a dimension stays defined.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetSafeArea(Rect area) {
    S().safe = area;
    S().safeSet = true;
}
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
