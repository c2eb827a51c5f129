/*
 * Turns script lines into touch, back-key and pause calls on InputDriver, stepping the engine
 * after each call so the game sees the change on a frame of its own. Finger commands check whether
 * the finger is held, then work out the target, and only then send input, so a refused command
 * sends nothing. Press, drag and release share fingerDown and fingerAt on the runner across script
 * lines, while tap and swipe begin and end their touch within one command.
 */
#include "engine/play/PlayInputCommands.h"

#include "engine/input/InputDriver.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayTarget.h"

namespace engine {

namespace {
using Cmd = const PlayCommand&;
constexpr int kFinger = 0;
constexpr int kMoveSteps = 10;  // a drag or swipe is seen as motion over several frames, not a jump

bool NotHeld(PlayRunner& r, Cmd c, std::string& error) {
    if (!r.fingerDown) return true;
    error = c.name + " while the finger is still pressed; release it first";
    return false;
}

bool Held(PlayRunner& r, Cmd c, std::string& error) {
    if (r.fingerDown) return true;
    error = c.name + " without a press before it";
    return false;
}

// Starts from fingerAt, so the caller must have put the finger down and recorded its place. Going
// from x = 0 to x = 100, the ten moves land on 10, 20 and so on up to exactly 100, one frame
// apiece.
void MoveTo(PlayRunner& r, Vector2 to) {
    Vector2 from = r.fingerAt;
    for (int i = 1; i <= kMoveSteps; ++i) {
        InputDriver::TouchMove(kFinger, Vector2::Lerp(from, to, static_cast<float>(i) / kMoveSteps));
        r.Step(1);
    }
    r.fingerAt = to;
}

bool TapAt(PlayRunner& r, Vector2 p) {
    InputDriver::TouchDown(kFinger, p);
    // Keeps the touch down for a whole frame, instead of starting and ending it within the same
    // one.
    r.Step(1);
    InputDriver::TouchUp(kFinger, p);
    r.Step(1);
    return true;
}

bool Tap(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 p;
    // Indexing args is in range because Register asks for exactly two and the runner counts them
    // before the script starts.
    return NotHeld(r, c, error) && PlayTarget::ParsePoint(c.args[0], c.args[1], p, error) && TapAt(r, p);
}

bool TapObject(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 p;
    return NotHeld(r, c, error) && PlayTarget::Resolve(c.args, 0, p, error) && TapAt(r, p);
}

bool Press(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 p;
    if (!NotHeld(r, c, error) || !PlayTarget::Resolve(c.args, 0, p, error)) return false;
    InputDriver::TouchDown(kFinger, p);
    r.fingerDown = true;
    r.fingerAt = p;
    r.Step(1);
    return true;
}

bool Drag(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 p;
    if (!Held(r, c, error) || !PlayTarget::Resolve(c.args, 0, p, error)) return false;
    MoveTo(r, p);
    return true;
}

// With no point the finger lifts where it is.
bool Release(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 p;
    if (!Held(r, c, error)) return false;
    p = r.fingerAt;
    if (!c.args.empty() && !PlayTarget::Resolve(c.args, 0, p, error)) return false;
    // A new point gets a move and a frame of its own, so the finger arrives there before it lifts.
    if (!(p == r.fingerAt)) {
        InputDriver::TouchMove(kFinger, p);
        r.Step(1);
    }
    InputDriver::TouchUp(kFinger, p);
    r.fingerDown = false;
    r.fingerAt = p;
    r.Step(1);
    return true;
}

bool Swipe(PlayRunner& r, Cmd c, std::string& error) {
    Vector2 from, to;
    if (!NotHeld(r, c, error) || !PlayTarget::ParsePoint(c.args[0], c.args[1], from, error) ||
        !PlayTarget::ParsePoint(c.args[2], c.args[3], to, error))
        return false;
    InputDriver::TouchDown(kFinger, from);
    // MoveTo reads its start from here. fingerDown stays false because the touch ends within this
    // command.
    r.fingerAt = from;
    r.Step(1);
    MoveTo(r, to);
    InputDriver::TouchUp(kFinger, to);
    r.Step(1);
    return true;
}

bool Key(PlayRunner& r, Cmd c, std::string& error) {
    if (c.args[0] != "back") {
        error = "key knows only 'back', not '" + c.args[0] + "'";
        return false;
    }
    InputDriver::PressBack();
    r.Step(2);  // the key goes down on one step and comes up on the next
    return true;
}

bool Pause(PlayRunner& r, Cmd, std::string&) {
    InputDriver::SetApplicationPaused(true);
    r.Step(1);
    return true;
}

bool Resume(PlayRunner& r, Cmd, std::string&) {
    InputDriver::SetApplicationPaused(false);
    r.Step(1);
    return true;
}
}  // namespace

void PlayInputCommands::Register() {
    PlayRunner::RegisterCommand("tap", 2, 2, "tap X Y", Tap);
    PlayRunner::RegisterCommand("tap-object", 1, 1, "tap-object PATH", TapObject);
    // One argument is an object path and two are a point; Resolve tells them apart by their count.
    PlayRunner::RegisterCommand("press", 1, 2, "press X Y|PATH", Press);
    PlayRunner::RegisterCommand("drag", 1, 2, "drag X Y|PATH", Drag);
    PlayRunner::RegisterCommand("release", 0, 2, "release [X Y|PATH]", Release);
    PlayRunner::RegisterCommand("swipe", 4, 4, "swipe X1 Y1 X2 Y2", Swipe);
    PlayRunner::RegisterCommand("key", 1, 1, "key back", Key);
    PlayRunner::RegisterCommand("pause", 0, 0, "pause", Pause);
    PlayRunner::RegisterCommand("resume", 0, 0, "resume", Resume);
}

}  // namespace engine
