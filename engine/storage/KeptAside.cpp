/*
 * Tries the candidate names in order and returns the first that lstat fails on, so even a dangling
 * symlink counts as taken.
 */
#include "engine/storage/KeptAside.h"

#include <sys/stat.h>

namespace engine {

std::string KeptAside::PathFor(const std::string& path) {
    std::string aside;
    for (int copy = 1; copy <= kCopies; ++copy) {
        aside = path + ".bad" + (copy == 1 ? std::string() : "." + std::to_string(copy));
        struct stat st {};
        if (::lstat(aside.c_str(), &st) != 0) break;
    }
    return aside;
}

}  // namespace engine
