/*
 * Answers input queries from the shared InputState and keeps no state of its own. The mouse button
 * queries are derived from the phase of the touch found for finger 0, so mouse and touch are read
 * the same way.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
// Ended and Canceled count as not held, so on the release step GetMouseButton is already false
// while GetMouseButtonUp is true.
bool Held(TouchPhase p) {
    return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(InputState::Get().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputState::Get().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input::GetTouch: no touch " + std::to_string(index));
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() {
    return Vector3{InputState::Get().pointer};
}

bool Input::GetMouseButton(int button) {
    // Buttons other than 0 leave t null and read as not pressed, as does button 0 when finger 0
    // has no touch.
    const Touch* t = button == 0 ? InputState::Get().Find(0) : nullptr;
    return t && Held(t->phase);
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? InputState::Get().Find(0) : nullptr;
    // Began also counts as held, so GetMouseButton is true on this step too.
    return t && t->phase == TouchPhase::Began;
}

// A cancelled touch also releases the button, so code waiting for the release never hangs.
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? InputState::Get().Find(0) : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

bool Input::backKeyUp() {
    return InputState::Get().backUpThisStep;
}

bool Input::backKeyDown() {
    return InputState::Get().backThisStep;
}

bool Input::spaceKeyDown() {
    return InputState::Get().spaceThisStep;
}

void Input::Reset() {
    InputState::Get().Clear();
}

}  // namespace engine
