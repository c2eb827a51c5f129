/*
 * Finds the content folder from the program's own location by building candidate paths and taking
 * the first that passes the content check.
 */
#include "engine/play/ContentFolder.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> ContentFolder::Candidates(const std::string& exePath) {
    const fs::path dir = fs::path(exePath).parent_path();
    std::vector<std::string> out;
    // For /a/b/bin/escape the second candidate normalizes to /a/content.
    for (const char* rel : {kInstalled, kBuildTree}) out.push_back((dir / rel).lexically_normal().string());
    return out;
}

bool ContentFolder::Holds(const std::string& dir) {
    // With an error code, a missing or unreadable path counts as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(fs::path(dir) / "settings.json", ec) &&
           fs::is_directory(fs::path(dir) / "scenes", ec);
}

std::string ContentFolder::Locate(const std::string& exePath, std::string& error) {
    std::string tried;
    for (const auto& dir : Candidates(exePath)) {
        if (Holds(dir)) return dir;
        tried += (tried.empty() ? "" : ", ") + dir;
    }
    error = "cannot find the game's content (looked in " + tried + "); --content DIR names it";
    return {};
}

std::string ContentFolder::ExecutablePath(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    // The link gives the real file even when the program was started through PATH or a symlink.
    if (!ec) return self.string();
    return fs::absolute(argv0 ? argv0 : "", ec).string();
}

}  // namespace engine
