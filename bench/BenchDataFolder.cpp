#include "BenchDataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace bench {

BenchDataFolder::BenchDataFolder(const std::string& name) {
    const char* base = std::getenv("ESCAPE_BENCH_DATA");
    std::filesystem::path root =
        base && *base ? std::filesystem::path(base) : std::filesystem::current_path() / "bench-data";
    path_ = (root / (name + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

BenchDataFolder::~BenchDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    // The shared parent goes too once the last benchmark is done with it.
    std::filesystem::remove(std::filesystem::path(path_).parent_path(), ec);
}

}  // namespace bench
