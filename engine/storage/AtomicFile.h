#pragma once
#include <span>
#include <string>

namespace engine {

// Whole-file writes that never leave a torn file: "<path>.tmp", write, fsync, rename, fsync of the folder.
// The temp file is made afresh (a stale one is removed first), owner-only, never through a link planted
// at its name.
class AtomicFile {
  public:
    enum class Stop { Never, BeforeRename };
    // Empty on success, else what went wrong (for a log line). `mode` is applied to the new file.
    static std::string Write(const std::string& path, std::span<const uint8_t> bytes, unsigned mode = 0644,
                             Stop stop = Stop::Never);
    static std::string TempPathOf(const std::string& path) { return path + ".tmp"; }
    // Removes the temp files a killed run left in `folder` (every "*.tmp" there is one of ours).
    static void RemoveStaleTemps(const std::string& folder);
};

}  // namespace engine
