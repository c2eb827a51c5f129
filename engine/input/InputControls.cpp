/*
 * Maps a control path to one of a few kinds and reads that kind's state for the current step.
 * KindOf matches the whole lowercased path, so "<Mouse>/leftButton" becomes PointerPress, and Read
 * then asks Input. Mouse, pointer and touch screen paths share mouse button 0 and the mouse
 * position.
 */
#include "engine/input/InputControls.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/Input.h"

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // which is undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

InputControls::Kind InputControls::KindOf(std::string_view path) {
    std::string p = Lower(path);
    if (p == "<touchscreen>/press" || p == "<touchscreen>/primarytouch/press" || p == "<mouse>/leftbutton" ||
        p == "<pointer>/press")
        return Kind::PointerPress;
    if (p == "<touchscreen>/position" || p == "<touchscreen>/primarytouch/position" ||
        p == "<mouse>/position" || p == "<pointer>/position")
        return Kind::PointerPosition;
    if (p == "<keyboard>/escape" || p == "<keyboard>/back") return Kind::BackKey;
    return Kind::Unknown;
}

InputControlReading InputControls::Read(Kind kind) {
    InputControlReading r;
    switch (kind) {
        case Kind::PointerPress:
            r.button = r.actuated = Input::GetMouseButton(0);
            r.vector = Vector2{r.button ? 1.f : 0.f, 0};
            break;
        case Kind::PointerPosition:
            r.actuated = Input::GetMouseButton(0);
            r.vector = Input::mousePosition();
            break;
        case Kind::BackKey:
            r.button = r.actuated = Input::backKeyDown();
            r.vector = Vector2{r.button ? 1.f : 0.f, 0};
            break;
        case Kind::Unknown:
            // Keeps the default reading: not actuated, zero vector.
            break;
    }
    return r;
}

}  // namespace engine
