/*
 * Ties a directory's life to an object: the constructor works out a path, clears leftovers there
 * and creates it, and the destructor deletes it.
 */
#include "BenchDataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace bench {

BenchDataFolder::BenchDataFolder(const std::string& name) {
    const char* base = std::getenv("ESCAPE_BENCH_DATA");
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path beside = ec ? std::filesystem::current_path() : exe.parent_path();
    std::filesystem::path root = base && *base ? std::filesystem::path(base) : beside / "bench-data";
    // The process id keeps concurrent runs apart: "save" in process 4242 gives "save-4242".
    path_ = (root / (name + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

BenchDataFolder::~BenchDataFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
    // The shared parent goes too once the last benchmark is done with it.
    std::filesystem::remove(std::filesystem::path(path_).parent_path(), ec);
}

}  // namespace bench
