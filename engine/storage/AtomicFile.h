#pragma once
#include <span>
#include <string>

namespace engine {

// Whole-file writes that never leave a torn file: "<path>.tmp", flush, fsync, rename, fsync of the folder.
class AtomicFile {
  public:
    enum class Stop { Never, BeforeRename };
    // Empty on success, else what went wrong (for a log line). `mode` is applied to the new file.
    static std::string Write(const std::string& path, std::span<const uint8_t> bytes, unsigned mode = 0644,
                             Stop stop = Stop::Never);
};

}  // namespace engine
