#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line of the `escape` program. Flags take their value as the next word or after '='.
class LaunchOptions {
  public:
    bool headless = false;   // false: the game opens a window
    std::string screenshot;  // a PNG of the window after --frames N
    std::string playFile;
    std::string dataDir;  // empty: DataFolder::DefaultPath()
    bool freshData = false;
    std::string settingsFile;
    std::string contentDir;  // empty: the setting "contentDir", else found beside the program
    std::string store;
    std::optional<int> frames;
    int width = 0, height = 0;  // 0: from the settings
    std::optional<int> seed;
    bool quiet = false;
    bool help = false;

    // False with one line in `error` on an unknown flag, a missing or bad value, or flags that clash.
    static bool Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    static const char* Usage();
};

}  // namespace engine
