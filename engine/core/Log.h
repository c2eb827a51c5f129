#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: always on. Lines go to stderr unless quiet, and are kept for tests and play scripts.
class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Level level, std::string_view line);

    static void SetEcho(bool echo);  // print to stderr
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view text);
    // Every line ever written counts, also those dropped from the kept window; a mark for "since then".
    static uint64_t WrittenCount();
    static std::vector<std::string> LinesSince(uint64_t mark);  // those still kept
    static void Clear();
    static void Reset();
};

}  // namespace engine
