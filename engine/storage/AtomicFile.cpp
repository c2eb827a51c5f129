#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void SyncFolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // the rename has happened; a folder sync is only extra durability
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::string AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, unsigned mode,
                              Stop stop) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return Errno("open");
    // The umask may narrow the mode, and an old temp file keeps its own: set it outright.
    ::fchmod(fd, static_cast<mode_t>(mode));
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        auto err = Errno("fdopen");
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    std::string err;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) err = Errno("write");
    if (err.empty() && std::fflush(f) != 0) err = Errno("flush");
    if (err.empty() && ::fsync(::fileno(f)) != 0) err = Errno("fsync");
    if (std::fclose(f) != 0 && err.empty()) err = Errno("close");
    if (!err.empty()) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (stop == Stop::BeforeRename) return {};
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        err = Errno("rename");
        ::unlink(tmp.c_str());
        return err;
    }
    SyncFolderOf(path);
    return {};
}

}  // namespace engine
