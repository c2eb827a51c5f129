/*
 * Provides the basic commands of play scripts: advancing the game, checking its state, printing it
 * and opening scenes. Each handler gets the runner and the parsed line, and returns false with a
 * message in error when the line fails. Those that move time do so through the runner's Step,
 * while the checks look at the state as it stands and do not wait for it to come true. The
 * handlers become available once the registration function at the end has run.
 */
#include "engine/play/PlayCoreCommands.h"

#include <ostream>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayTreeDump.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
using Cmd = const PlayCommand&;

bool Frames(PlayRunner& r, Cmd c, std::string& error) {
    int n = 0;
    // The number is checked before any step runs, so a bad line leaves the game where it was.
    if (!PlayRunner::ParseInt(c.args[0], n) || n < 1) {
        error = "frames needs a whole number of at least 1, not '" + c.args[0] + "'";
        return false;
    }
    r.Step(n);
    return true;
}

// Game time: a wait honours the time scale. A time scale of 0 would never end the wait, so a wait in which
// game time stands still for kStillLimit seconds of real time fails instead of hanging.
bool Wait(PlayRunner& r, Cmd c, std::string& error) {
    constexpr double kStillLimit = 10;
    double seconds = 0;
    if (!PlayRunner::ParseNumber(c.args[0], seconds) || seconds <= 0) {
        error = "wait needs a positive number of seconds, not '" + c.args[0] + "'";
        return false;
    }
    const double start = Time::timeAsDouble();
    double lastTime = start, lastMoved = Time::realtimeAsDouble();
    while (true) {
        // Step can return without running a frame, and the unchanged count is how the loop notices
        // and stops.
        int before = r.framesStepped();
        r.Step(1);
        if (r.framesStepped() == before) return true;  // the game quit
        // The small tolerance absorbs rounding in summed frame times. For a wait of 0.5 s, a sum
        // of 0.4999999 ends the wait there instead of costing one more frame.
        if (Time::timeAsDouble() - start >= seconds - 1e-6) return true;
        // Any progress restarts the standstill clock, so a very small time scale makes the wait
        // long but does not fail it. Only 10 s of real time without progress does.
        if (Time::timeAsDouble() > lastTime) {
            lastTime = Time::timeAsDouble();
            lastMoved = Time::realtimeAsDouble();
        } else if (Time::realtimeAsDouble() - lastMoved >= kStillLimit) {
            error = "wait " + c.args[0] + ": game time stood still for " + std::to_string(int(kStillLimit)) +
                    " s of real time after " + std::to_string(lastTime - start) +
                    " s of the wait (time scale " + std::to_string(Time::timeScale()) + ")";
            return false;
        }
    }
}

bool ExpectScene(PlayRunner&, Cmd c, std::string& error) {
    Scene* s = SceneManager::GetActiveScene();
    // With no active scene the name is empty; the message below tells that case apart from a scene
    // with another name.
    std::string name = s ? s->name() : "";
    if (name == c.args[0]) return true;
    error = "expected the scene '" + c.args[0] + "', the active scene is " + (s ? "'" + name + "'" : "none");
    return false;
}

bool ExpectActive(PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    // Checked before the object is looked up, so a misspelt true or false is reported even if the
    // path is wrong too.
    if (!PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-active needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    GameObject* g = PlayRunner::FindObject(c.args[0], error);
    if (!g) return false;
    // Compares the state in the hierarchy, so an object that is switched on under an inactive
    // parent counts as inactive.
    if (g->activeInHierarchy() == want) return true;
    error = "expected '" + c.args[0] + "' to be " + (want ? "active" : "inactive") + ", it is " +
            (g->activeInHierarchy() ? "active"
             : g->activeSelf()      ? "inactive (a parent is inactive)"
                                    : "inactive");
    return false;
}

bool ExpectLog(PlayRunner& r, Cmd c, std::string& error) {
    // The text may appear anywhere in a line and case matters. Lines logged before the runner's
    // mark are not searched.
    for (auto& line : Log::LinesSince(r.logMark()))
        if (line.find(c.args[0]) != std::string::npos) return true;
    error = "no log line since the script started contains \"" + c.args[0] + "\"";
    return false;
}

bool Dump(PlayRunner& r, Cmd c, std::string& error) {
    std::ostream& out = r.out();
    // The heading is written before the object is looked up, so a path that is not found still
    // leaves its heading in the output.
    out << "--- dump " << (c.args.empty() ? std::string("draw list") : c.args[0]) << " (" << r.script().file()
        << ":" << c.line << ", frame " << Time::frameCount() << ")\n";
    if (c.args.empty()) {
        out << DrawList::Current().Dump();
    } else {
        GameObject* g = PlayRunner::FindObject(c.args[0], error);
        if (!g) return false;
        PlayTreeDump::Write(out, *g, 0);
        // Adds what the draw list reports for this object, and leaves the "drawn:" heading out
        // when that is empty.
        std::string draws = DrawList::Current().Dump(g);
        if (!draws.empty()) out << "drawn:\n" << draws;
    }
    // Flushing gets the dump out before the next command runs, so it is not lost in a buffer if
    // the program dies there.
    out.flush();
    return true;
}

bool DumpDraw(PlayRunner& r, Cmd c, std::string& error) {
    // Works on a copy to keep the script line number for the heading; clearing the arguments
    // selects the whole draw list.
    PlayCommand all = c;
    all.args.clear();
    return Dump(r, all, error);
}

// Opens a scene the way the first scene is opened: now, replacing all but the survivors.
bool OpenScene(PlayRunner& r, Cmd c, std::string& error) {
    if (!SceneManager::LoadScene(c.args[0])) {
        error = "the scene '" + c.args[0] + "' could not be opened";
        return false;
    }
    // One step lets the new scene run a frame before the next script line looks at it.
    r.Step(1);
    return true;
}

bool ExpectText(PlayRunner&, Cmd c, std::string& error) {
    GameObject* g = PlayRunner::FindObject(c.args[0], error);
    if (!g) return false;
    const Text* text = g->GetComponent<Text>();
    if (!text) {
        error = "'" + c.args[0] + "' has no Text";
        return false;
    }
    // The whole text must match exactly, unlike the log check, which accepts a part of a line.
    if (text->text == c.args[1]) return true;
    error =
        "expected the text of '" + c.args[0] + "' to be \"" + c.args[1] + "\", it is \"" + text->text + "\"";
    return false;
}

// Fails whatever file is named, so a script that reaches this line gets told where to run instead
// of carrying on without a picture.
bool Screenshot(PlayRunner&, Cmd, std::string& error) {
    error = "screenshot is not available in the headless backend; run the script in the window";
    return false;
}
}  // namespace

void PlayCoreCommands::Register() {
    // The two numbers are the fewest and most arguments, as in the usage text beside them.
    // Handlers index args without checking its size, so these limits must change together with
    // what a handler reads.
    PlayRunner::RegisterCommand("frames", 1, 1, "frames N", Frames);
    PlayRunner::RegisterCommand("wait", 1, 1, "wait SECONDS", Wait);
    PlayRunner::RegisterCommand("expect-scene", 1, 1, "expect-scene NAME", ExpectScene);
    PlayRunner::RegisterCommand("expect-active", 2, 2, "expect-active PATH true|false", ExpectActive);
    PlayRunner::RegisterCommand("expect-log", 1, 1, "expect-log \"text\"", ExpectLog);
    PlayRunner::RegisterCommand("expect-text", 2, 2, "expect-text PATH \"text\"", ExpectText);
    PlayRunner::RegisterCommand("dump", 0, 1, "dump [PATH]", Dump);
    PlayRunner::RegisterCommand("dump-draw", 0, 0, "dump-draw", DumpDraw);
    PlayRunner::RegisterCommand("open-scene", 1, 1, "open-scene NAME", OpenScene);
    PlayRunner::RegisterCommand("screenshot", 1, 1, "screenshot FILE", Screenshot);
}

}  // namespace engine
