/*
 * Keeps recent lines in one mutex-guarded buffer and echoes them to stderr if asked. The level
 * functions go through Write, which appends, counts and prints under the lock. The running count
 * outlives trimming and Clear, so a mark from WrittenCount still works with LinesSince later.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool echo = true;
    uint64_t written = 0;  // lines ever written; lines[i] is line number written - lines.size() + i
};
// Never destroyed: destructors of other statics and late workers may still log at exit.
LogState& State() {
    static LogState* s = new LogState;
    return *s;
}
const bool g_registered = (StaticReset::Register([] { Log::Reset(); }), true);
constexpr size_t kMaxLines = 20000;
}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

void Log::Write(Level level, std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Dropping half at once makes trimming rare. With 20000 lines kept, the next write drops 10000
    // and leaves 10001.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(line);
    ++s.written;
    if (s.echo) {
        const char* tag = level == Level::Error ? "[error] " : level == Level::Warning ? "[warn] " : "";
        // The view need not end in a null, so its length is passed. Printing under the lock keeps
        // lines in stored order.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view text) {
    std::lock_guard lock(State().mutex);
    for (auto& l : State().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

uint64_t Log::WrittenCount() {
    std::lock_guard lock(State().mutex);
    return State().written;
}

std::vector<std::string> Log::LinesSince(uint64_t mark) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    uint64_t first = s.written - s.lines.size();
    // With 20001 written and 10001 kept, first is 10000, so mark 15000 starts at index 5000. A
    // mark older than first starts at the oldest kept line.
    size_t from = mark > first ? static_cast<size_t>(mark - first) : 0;
    if (from >= s.lines.size()) return {};
    return {s.lines.begin() + static_cast<long>(from), s.lines.end()};
}

void Log::Clear() {
    std::lock_guard lock(State().mutex);
    // The written count stays, or earlier marks would point past new lines.
    State().lines.clear();
}

void Log::Reset() {
    (void)g_registered;
    // Clear takes the mutex itself; it is not recursive, so it must not be held here.
    Clear();
}

}  // namespace engine
