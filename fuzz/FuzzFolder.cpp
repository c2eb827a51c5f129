#include "fuzz/FuzzFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {
fs::path Base() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                             : fs::temp_directory_path();
}
}  // namespace

const std::string& FuzzFolder::Path() {
    // Removed when the process ends normally; a crash leaves it for the report's reproduction.
    struct Folder {
        // In memory where there is such a folder: a disk's write-back on every replaced file costs more
        // than the run it serves.
        std::string path = (Base() / ("escape-fuzz-" + std::to_string(getpid()))).string();
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

std::string FuzzFolder::Write(const std::string& relative, std::string_view text) {
    const fs::path p = fs::path(Path()) / relative;
    fs::create_directories(p.parent_path());
    std::error_code ec;
    fs::remove(p, ec);  // a new file rather than a truncated one, which some file systems flush on close
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    return p.string();
}

FuzzRun::FuzzRun() {
    engine::Log::SetEcho(false);
}

FuzzRun::~FuzzRun() {
    engine::Log::Clear();
}

}  // namespace fuzz
