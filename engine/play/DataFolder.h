#pragma once
#include <string>

namespace engine {

// The per-user data folder (saves, preferences, analytics lines). A folder this program creates or finds
// empty gets a marker file, and only a marked folder is ever emptied: a mistyped --data-dir pointing at
// someone's documents must not be wiped.
class DataFolder {
  public:
    static constexpr const char* kMarker = ".hollow-manor-data";

    // $XDG_DATA_HOME/hollow-manor, else $HOME/.local/share/hollow-manor, else ./data.
    static std::string DefaultPath();
    // Creates the folder and, when `fresh`, empties it. False with one line in `error`.
    static bool Prepare(const std::string& path, bool fresh, std::string& error);
};

}  // namespace engine
