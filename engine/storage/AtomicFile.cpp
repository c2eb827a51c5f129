#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/storage/CrashPoint.h"

namespace engine {

namespace {
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void SyncFolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename has happened; a folder sync is only extra durability
    ::fsync(fd);
    ::close(fd);
}

std::string WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? Errno("write") : std::string("write: no progress");
        done += static_cast<size_t>(n);
    }
    return {};
}
}  // namespace

std::string AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, unsigned mode,
                              Stop stop) {
    const std::string tmp = TempPathOf(path);
    if (CrashPoint::Reached(CrashPoint::Step::Write, path)) return {};
    // A stale temp file, or a link planted at its name, is removed rather than written through; the
    // exclusive open then fails if anything appears there again before it.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return Errno("remove the stale temp file");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Errno("open");
    std::string err = WriteAll(fd, bytes);
    // The umask may narrow the mode: set it outright.
    if (err.empty() && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) err = Errno("chmod");
    if (err.empty() && ::fsync(fd) != 0) err = Errno("fsync");
    if (::close(fd) != 0 && err.empty()) err = Errno("close");
    if (!err.empty()) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (stop == Stop::BeforeRename || CrashPoint::Reached(CrashPoint::Step::Rename, path)) return {};
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = Errno("rename");
        ::unlink(tmp.c_str());
        return err;
    }
    SyncFolderOf(path);
    return {};
}

void AtomicFile::RemoveStaleTemps(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.ends_with(".tmp") &&
            entry.symlink_status(ec).type() != std::filesystem::file_type::directory)
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace engine
