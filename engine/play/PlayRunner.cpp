/*
 * Keeps a process-wide table of commands and plays a parsed script through it. Run first checks
 * the name and argument count of every line, then calls the handlers in order; they advance the
 * engine through Step and report failure by returning false, which ends the run with the reason in
 * error_. The table fills itself with the built-ins on first use, whether that is a registration,
 * a query or the first runner. The static helpers find objects by path and parse argument text
 * strictly, for handlers to share.
 */
#include "engine/play/PlayRunner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/play/PlayCoreCommands.h"
#include "engine/play/PlayInputCommands.h"

namespace engine {

namespace {
struct CommandEntry {
    // Each bound is tested on its own, so kAnyCount can leave just one end open: 1 and kAnyCount
    // mean at least one argument.
    int minArgs = PlayRunner::kAnyCount;
    int maxArgs = PlayRunner::kAnyCount;
    std::string usage;
    PlayRunner::Handler run;
};

// A function-local static is built on the first call, so code that registers a command during
// static initialization still finds the table ready.
std::map<std::string, CommandEntry, std::less<>>& Commands() {
    static std::map<std::string, CommandEntry, std::less<>> commands;
    return commands;
}

// The built-in commands go in first, so anything registered later can replace them.
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    // Set before the two calls, because PlayInputCommands::Register comes back here through
    // RegisterCommand and would otherwise recurse without end.
    done = true;
    PlayCoreCommands::Register();
    PlayInputCommands::Register();
}

std::string Line(const PlayScript& script, const PlayCommand& cmd) {
    return script.file() + ":" + std::to_string(cmd.line) + ": ";
}

// Adds every object of `level` (and below) that the path `rest` names.
void Collect(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view rest,
             std::vector<GameObject*>& found) {
    // For "A/B" the name is "A" and the rest passed down is "B". The scan goes on after a match,
    // so two siblings named A that each hold a B give two results, which FindObject needs to
    // notice ambiguity.
    auto slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    for (auto& object : level) {
        if (object->name() != name) continue;
        if (slash == std::string_view::npos)
            found.push_back(object.get());
        else
            Collect(object->children(), rest.substr(slash + 1), found);
    }
}
}  // namespace

void PlayRunner::RegisterCommand(std::string name, Handler handler) {
    RegisterCommand(std::move(name), kAnyCount, kAnyCount, "", std::move(handler));
}

void PlayRunner::RegisterCommand(std::string name, int minArgs, int maxArgs, std::string usage,
                                 Handler handler) {
    EnsureBuiltins();
    Commands()[std::move(name)] = CommandEntry{minArgs, maxArgs, std::move(usage), std::move(handler)};
}

void PlayRunner::UnregisterCommand(const std::string& name) {
    EnsureBuiltins();
    Commands().erase(name);
}

bool PlayRunner::HasCommand(const std::string& name) {
    EnsureBuiltins();
    return Commands().count(name) > 0;
}

PlayRunner::PlayRunner(PlayScript script, Stepper step, std::ostream* out)
    : script_(std::move(script)), step_(std::move(step)), out_(out ? out : &std::cout) {
    EnsureBuiltins();
    // Taken at construction and not in Run, so whatever is logged between the two already lies
    // after the mark.
    logMark_ = Log::WrittenCount();
}

void PlayRunner::Step(int frames) {
    // Quitting is tested before each frame, so frames_ counts only frames that ran: if the third
    // frame of Step(5) quits, the count grows by 3.
    for (int i = 0; i < frames && !Application::isQuitting(); ++i) {
        if (step_)
            step_();
        else
            Engine::Step(Engine::kHeadlessStep);
        ++frames_;
    }
}

// Stops at the first bad line, before any handler has run. An empty script fails too, so a run
// that does nothing is not taken for a pass.
bool PlayRunner::Check() {
    if (script_.commands().empty()) {
        error_ = script_.file() + ": the script has no commands";
        return false;
    }
    for (auto& cmd : script_.commands()) {
        auto it = Commands().find(cmd.name);
        if (it == Commands().end()) {
            error_ = Line(script_, cmd) + "unknown command '" + cmd.name + "'";
            return false;
        }
        const CommandEntry& e = it->second;
        int n = static_cast<int>(cmd.args.size());
        if ((e.minArgs != kAnyCount && n < e.minArgs) || (e.maxArgs != kAnyCount && n > e.maxArgs)) {
            error_ =
                Line(script_, cmd) + "wrong number of arguments to '" + cmd.name + "'; usage: " + e.usage;
            return false;
        }
    }
    return true;
}

bool PlayRunner::Run() {
    error_.clear();
    if (!Check()) return false;
    for (auto& cmd : script_.commands()) {
        // Tested only ahead of a line, so a quit caused by the last command is not a failure.
        if (Application::isQuitting()) {
            error_ = Line(script_, cmd) + "the game quit before this line";
            return false;
        }
        // A handler earlier in the script may have unregistered this one since Check.
        auto entry = Commands().find(cmd.name);
        if (entry == Commands().end()) {
            error_ = Line(script_, cmd) + "unknown command '" + cmd.name + "'";
            return false;
        }
        // A copy: the handler may register commands itself.
        Handler run = entry->second.run;
        std::string why;
        bool ok = false;
        // An exception from a handler becomes an ordinary failure of its line; ok stays false
        // because the assignment never completes.
        try {
            ok = run(*this, cmd, why);
        } catch (const std::exception& e) {
            why = std::string("'") + cmd.name + "' threw: " + e.what();
        }
        if (!ok) {
            error_ = Line(script_, cmd) + (why.empty() ? "'" + cmd.name + "' failed" : why);
            return false;
        }
    }
    return true;
}

GameObject* PlayRunner::FindObject(std::string_view path, std::string& error) {
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find("//") != std::string_view::npos) {
        error = "'" + std::string(path) + "' is not an object path (names joined by '/')";
        return nullptr;
    }
    std::vector<GameObject*> found;
    // Matches from all loaded scenes are pooled before counting, so the same path in two scenes is
    // ambiguous as well.
    for (Scene* s : SceneManager::LoadedScenes()) Collect(s->roots(), path, found);
    if (found.size() == 1) return found.front();
    if (found.empty())
        error = "no object at '" + std::string(path) + "'";
    else
        error =
            "'" + std::string(path) + "' is ambiguous: " + std::to_string(found.size()) + " objects match";
    return nullptr;
}

// The whole text must be used up: "12x" stops at the x and fails, though value already holds 12 by
// then. Callers should read value only after true.
bool PlayRunner::ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// The fixed format stops at an exponent, so "1e3" is refused for its leftover text. from_chars
// does accept "inf" and "nan", which isfinite then turns away.
bool PlayRunner::ParseNumber(std::string_view text, double& value) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

bool PlayRunner::ParseBool(std::string_view text, bool& value) {
    // The comma stores the value and then returns true; any other text leaves value untouched.
    if (text == "true") return value = true, true;
    if (text == "false") return value = false, true;
    return false;
}

}  // namespace engine
