#pragma once
#include <string>
#include <string_view>

namespace engine {

// Test hook: a crash just before a chosen change to the data folder. The point "<step>:<file>[#n]" names the
// n-th (default first) `write` (the temp file), `rename` (the written temp file into place) or `delete`
// (removal or move aside) of that bare file name. In a process started with ESCAPE_CRASH_BEFORE=<point>
// the process kills itself there; a test that arms it in-process gets a frozen disk instead: that change
// and every later one are skipped, which is what the folder would hold after the crash.
class CrashPoint {
  public:
    enum class Step { Write, Rename, Delete };
    // True when the change must not happen (the disk is frozen). Any thread.
    static bool Reached(Step step, std::string_view path);
    static void ArmForTests(std::string_view point);  // an empty point disarms
    static bool Crashed();
    static void Reset();
};

}  // namespace engine
