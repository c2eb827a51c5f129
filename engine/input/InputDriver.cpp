/*
 * Turns calls from backends and tests into Pending events at the back of InputState's queue.
 * Nothing changes the touch or key state here; InputState::Apply does that later, in the order the
 * calls were made.
 */
#include "engine/input/InputDriver.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
using Kind = InputState::Pending::Kind;
void Push(Kind kind, int finger, Vector2 pos, bool paused = false) {
    InputState::Get().queue.push_back(InputState::Pending{kind, finger, pos, paused});
}
}  // namespace

void InputDriver::TouchDown(int finger, Vector2 screenPos) {
    Push(Kind::Down, finger, screenPos);
}
void InputDriver::TouchMove(int finger, Vector2 screenPos) {
    Push(Kind::Move, finger, screenPos);
}
void InputDriver::TouchUp(int finger, Vector2 screenPos) {
    Push(Kind::Up, finger, screenPos);
}
void InputDriver::TouchCancel(int finger) {
    // A cancel carries no position; Apply leaves the touch where it last was.
    Push(Kind::Cancel, finger, Vector2{});
}
void InputDriver::BackDown() {
    Push(Kind::BackDown, 0, Vector2{});
}

void InputDriver::BackUp() {
    Push(Kind::BackUp, 0, Vector2{});
}

void InputDriver::PressBack() {
    // Both edges are queued together; when the down takes effect, Apply defers the up by one step.
    Push(Kind::BackDown, 0, Vector2{});
    Push(Kind::BackUp, 0, Vector2{});
}
void InputDriver::PressSpace() {
    Push(Kind::SpaceDown, 0, Vector2{});
}
void InputDriver::SetApplicationPaused(bool paused) {
    Push(Kind::Pause, 0, Vector2{}, paused);
}
void InputDriver::Reset() {
    InputState::Get().Clear();
}

}  // namespace engine
