/*
 * Keeps one crash plan behind a mutex, read from the environment when the state is first used and
 * replaceable through ArmForTests. Reached compares a step and bare file name with the plan,
 * counts the matches, and at the chosen one either kills the process or latches a flag that makes
 * later calls return true. Reset clears the plan unless it came from the environment.
 */
#include "engine/storage/CrashPoint.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Armed {
    bool armed = false, killProcess = false, crashed = false;
    std::string step, file;
    int nth = 1, seen = 0;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

bool Parse(std::string_view point, Armed& a) {
    auto colon = point.find(':');
    if (colon == std::string_view::npos) return false;
    a.step = std::string(point.substr(0, colon));
    std::string_view rest = point.substr(colon + 1);
    auto hash = rest.find('#');
    a.file = std::string(rest.substr(0, hash));
    // "delete:a.sav#2" gives step "delete", file "a.sav" and nth 2. Text that is no number becomes
    // 0 in atoi, which leaves the point unarmed.
    a.nth = hash == std::string_view::npos ? 1 : std::atoi(std::string(rest.substr(hash + 1)).c_str());
    a.armed = !a.file.empty() && a.nth > 0 && (a.step == "write" || a.step == "rename" || a.step == "delete");
    return a.armed;
}

Armed FromEnvironment() {
    Armed a;
    if (const char* point = std::getenv("ESCAPE_CRASH_BEFORE")) a.killProcess = Parse(point, a);
    return a;
}

Armed& State() {
    static Armed a = FromEnvironment();
    return a;
}
const bool g_registered = (StaticReset::Register([] { CrashPoint::Reset(); }), true);

const char* NameOf(CrashPoint::Step step) {
    switch (step) {
        case CrashPoint::Step::Write:
            return "write";
        case CrashPoint::Step::Rename:
            return "rename";
        default:
            return "delete";
    }
}
}  // namespace

bool CrashPoint::Reached(Step step, std::string_view path) {
    (void)g_registered;
    std::lock_guard lock(Mutex());
    Armed& a = State();
    if (a.crashed) return true;
    if (!a.armed || a.step != NameOf(step)) return false;
    auto slash = path.find_last_of('/');
    // The count moves only when the name matches, since || stops early. With nth 2 the first match
    // makes seen 1 and passes; the second makes it 2 and crashes.
    if (path.substr(slash == std::string_view::npos ? 0 : slash + 1) != a.file || ++a.seen < a.nth)
        return false;
    if (a.killProcess) ::kill(::getpid(), SIGKILL);  // as hard as a crash: nothing is flushed or unwound
    a.crashed = true;
    return true;
}

void CrashPoint::ArmForTests(std::string_view point) {
    std::lock_guard lock(Mutex());
    Armed a;
    if (!point.empty()) Parse(point, a);
    // Replacing the whole state restarts the count, lifts a freeze and leaves killProcess false.
    State() = a;
}

bool CrashPoint::Crashed() {
    std::lock_guard lock(Mutex());
    return State().crashed;
}

// A process armed from its environment stays armed: its one crash is the point of the run.
void CrashPoint::Reset() {
    std::lock_guard lock(Mutex());
    if (!State().killProcess) State() = Armed{};
}

}  // namespace engine
