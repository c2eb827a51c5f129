#pragma once
#include <string>
#include <vector>

namespace engine {

// Where the game's content (scenes, prefabs, assets, settings.json) lives. The built program is found
// beside it rather than through a path compiled in, so a build can be moved, packaged or installed.
class ContentFolder {
  public:
    // Installed layout: <prefix>/bin/escape beside <prefix>/share/hollow-manor/content.
    static constexpr const char* kInstalled = "../share/hollow-manor/content";
    // Build tree inside a checkout: <checkout>/build/<preset>/escape beside <checkout>/content.
    static constexpr const char* kBuildTree = "../../content";

    // The folders looked at, in order, for a program at `exePath`.
    static std::vector<std::string> Candidates(const std::string& exePath);
    // True when `dir` holds content: a settings.json and a scenes folder.
    static bool Holds(const std::string& dir);
    // The first candidate that holds content; empty, with one line naming the folders tried, otherwise.
    static std::string Locate(const std::string& exePath, std::string& error);
    // This process's executable (/proc/self/exe), or `argv0` where that cannot be read.
    static std::string ExecutablePath(const char* argv0);
};

}  // namespace engine
