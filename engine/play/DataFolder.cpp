/*
 * Chooses the folder for saved data and makes it ready, emptying it on request only if it carries
 * the marker. The state of the folder is read before anything in it changes, and the later steps
 * rely on that reading.
 */
#include "engine/play/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored and HOME is tried next.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "hollow-manor").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local/share/hollow-manor").string();
    return "data";
}

bool DataFolder::Prepare(const std::string& path, bool fresh, std::string& error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Decides by the outcome, so a folder that already existed is fine.
    if (!fs::is_directory(path, ec)) {
        error = "the data folder '" + path + "' cannot be created";
        return false;
    }
    const fs::path marker = fs::path(path) / kMarker;
    const bool marked = fs::exists(marker, ec);
    const bool empty = fs::is_empty(path, ec);
    if (fresh && !marked && !empty) {
        error = "refusing to empty '" + path + "': it is not a data folder of this game (no " + kMarker +
                " in it)";
        return false;
    }
    if (fresh) {
        for (auto& entry : fs::directory_iterator(path, ec)) {
            // Keeping the marker lets a later run still recognise the folder if removal stops
            // halfway.
            if (entry.path().filename() == kMarker) continue;
            fs::remove_all(entry.path(), ec);
            if (ec) {
                error = "cannot empty the data folder: " + entry.path().string() + ": " + ec.message();
                return false;
            }
        }
    }
    // A folder with other files in it is used but stays unmarked, so it can never be emptied
    // later.
    if (!marked && empty) {
        std::ofstream(marker)
            << "This folder holds the saved data of Hollow Manor; --fresh-data may empty it.\n";
        if (!fs::exists(marker, ec)) {
            error = "the data folder '" + path + "' is not writable";
            return false;
        }
    }
    return true;
}

}  // namespace engine
