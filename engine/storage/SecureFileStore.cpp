#include "engine/storage/SecureFileStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/CipherKey.h"
#include "engine/storage/CrashPoint.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/SealedFile.h"

namespace engine {

namespace {
using Sealed = std::shared_ptr<const std::vector<uint8_t>>;
using Done = SecureFileStore::Done;

struct Op {
    enum class Kind { Write, Delete } kind;
    uint64_t seq, segment;
    std::string name, path;
    Sealed bytes;
    bool fail = false, crash = false;
    std::vector<Done> done;
};

// A queued change the disk does not show yet; no bytes = deleted.
struct Pending {
    uint64_t seq;
    Sealed bytes;
};

std::string Perform(const Op& op);

struct StoreState {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Op> queue;
    std::thread worker;
    bool stopping = false, busy = false;
    uint64_t nextSeq = 1, segment = 0;
    std::map<std::string, Pending> overlay;     // by full path, so a changed data folder shares nothing
    std::map<std::string, std::string> locked;  // path -> why its file may not be touched this run
    std::map<std::string, int> performed;       // bare name -> disk changes carried out
    std::set<std::string> swept;                // folders whose stale temp files are gone
    std::optional<CipherKey::Bytes> key;
    std::string keyFolder;  // the folder whose key file gave `key`
    bool warnedSetting = false;
    bool failWrites = false, crashBeforeRename = false, held = false;

    StoreState() { (void)Log::Lines(); }  // the worker logs: the log must be built first, so it dies last
    ~StoreState() { StopWorker(); }

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || (!held && !queue.empty()); });
            if (queue.empty()) break;  // stopping, and everything queued is done
            Op op = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            std::string error = Perform(op);
            for (auto& done : op.done)
                if (done) MainThread::Post([done = std::move(done), error] { done(error); });
            lock.lock();
            ++performed[op.name];
            Settle(op.path, op.seq);
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }
    // The disk now shows this op; a later op on the same file keeps its own entry.
    void Settle(const std::string& path, uint64_t seq) {
        auto it = overlay.find(path);
        if (it != overlay.end() && it->second.seq == seq) overlay.erase(it);
    }
    void StartWorker() {
        if (!worker.joinable()) worker = std::thread([this] { Loop(); });
    }
    void StopWorker() {
        {
            std::lock_guard lock(mutex);
            if (!worker.joinable()) return;
            stopping = true;
        }
        wake.notify_all();
        worker.join();
        std::lock_guard lock(mutex);
        stopping = false;
    }
    // A change still queued for the same file since the last barrier is superseded: the new one takes
    // its place in the queue (and its listeners), so the file is written once, with the newest bytes.
    void Enqueue(Op op) {
        StartWorker();
        op.segment = segment;
        for (auto it = queue.rbegin(); it != queue.rend() && it->segment == segment; ++it) {
            if (it->path != op.path) continue;
            std::vector<Done> listeners = std::move(it->done);
            for (auto& done : op.done) listeners.push_back(std::move(done));
            *it = std::move(op);
            it->done = std::move(listeners);
            return;
        }
        queue.push_back(std::move(op));
        wake.notify_one();
    }
    void WaitIdle(std::unique_lock<std::mutex>& lock) {
        held = false;
        wake.notify_all();
        idle.wait(lock, [&] { return queue.empty() && !busy; });
    }
    void ForgetKey() {
        if (key) sodium_memzero(key->data(), key->size());
        key.reset();
        keyFolder.clear();
    }
};
StoreState& S() {
    static StoreState s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { SecureFileStore::Reset(); }), true);

std::string Perform(const Op& op) {
    std::string err;
    switch (op.kind) {
        case Op::Kind::Write:
            if (op.fail) {
                err = "writes are set to fail";
                break;
            }
            err = AtomicFile::Write(op.path, *op.bytes, 0600,
                                    op.crash ? AtomicFile::Stop::BeforeRename : AtomicFile::Stop::Never);
            break;
        case Op::Kind::Delete: {
            if (CrashPoint::Reached(CrashPoint::Step::Delete, op.path)) break;
            std::error_code ec;
            std::filesystem::remove(op.path, ec);
            if (ec) err = ec.message();
            break;
        }
    }
    if (!err.empty())
        Log::Error("SecureFileStore: could not " +
                   std::string(op.kind == Op::Kind::Write ? "write" : "delete") + " \"" + op.name +
                   "\": " + err);
    return err;
}

std::string Printable(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

bool CheckName(std::string_view name) {
    if (SecureFileStore::IsValidName(name)) return true;
    Log::Error("SecureFileStore: refused the file name \"" + Printable(name) +
               "\" (it must be a bare name in the data folder)");
    return false;
}

std::string PathOf(std::string_view name) {
    return Application::persistentDataPath() + "/" + std::string(name);
}

// The disk's bytes, or why there are none. Opened without blocking, so a pipe at the name cannot hang the
// game, and measured before it is read, so a huge file costs no memory.
Sealed ReadDisk(const std::string& path, size_t maxBytes, SecureFileStore::ReadResult& why) {
    using F = SecureFileStore::ReadFailure;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why.failure = errno == ENOENT ? F::Missing : F::Unopenable;
        why.cause = std::string("it cannot be opened: ") + std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    std::shared_ptr<std::vector<uint8_t>> bytes;
    if (::fstat(fd, &st) != 0) {
        why = {{}, F::Unopenable, std::string("it cannot be examined: ") + std::strerror(errno)};
    } else if (!S_ISREG(st.st_mode)) {
        why = {
            {}, F::NotAFile, S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file"};
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        why = {{},
               F::TooLarge,
               "it is " + std::to_string(st.st_size) + " bytes, more than a save can be (" +
                   std::to_string(maxBytes) + ")"};
    } else {
        bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes->size()) {
            ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (done != bytes->size()) {
            why = {{}, F::Unopenable, "it could not be read to its end"};
            bytes.reset();
        }
    }
    ::close(fd);
    return bytes;
}

bool OnDisk(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The key for the current data folder; the caller holds the lock. The first use of a folder also clears
// the temp files a killed run left there.
std::optional<CipherKey::Bytes> KeyLocked(StoreState& s) {
    const std::string& folder = Application::persistentDataPath();
    if (s.queue.empty() && !s.busy && s.swept.insert(folder).second) AtomicFile::RemoveStaleTemps(folder);
    if (auto key = CipherKey::FromSetting(s.warnedSetting)) return key;
    if (!s.key || s.keyFolder != folder) {
        s.ForgetKey();
        s.key = CipherKey::FromKeyFile(folder);
        if (s.key) s.keyFolder = folder;
    }
    return s.key;
}

bool WillExistLocked(StoreState& s, const std::string& path) {
    auto it = s.overlay.find(path);
    return it != s.overlay.end() ? it->second.bytes != nullptr : OnDisk(path);
}

bool RefuseLocked(StoreState& s, const std::string& path, std::string_view name, const char* what) {
    auto it = s.locked.find(path);
    if (it == s.locked.end()) return false;
    Log::Error("SecureFileStore: did not " + std::string(what) + " \"" + std::string(name) +
               "\": the player's file there could not be moved aside (" + it->second +
               "), so it is left untouched for the rest of this run");
    return true;
}

}  // namespace

bool SecureFileStore::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Every whole-file write goes through "<name>.tmp": a store file by such a name would be overwritten,
    // then renamed away, by the write of another.
    if (name.ends_with(".tmp")) return false;
    // The engine's own files share the folder: a store file by these names would destroy them, or be
    // destroyed when a damaged key or preference file is kept aside.
    for (std::string_view own : {std::string_view(CipherKey::kFileName), std::string_view("prefs.json")})
        if (name == own || name.starts_with(std::string(own) + ".bad")) return false;
    return name != "settings.json";
}

bool SecureFileStore::Exists(std::string_view name) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return WillExistLocked(s, path);
}

SecureFileStore::ReadResult SecureFileStore::Read(std::string_view name, size_t maxFileBytes) {
    (void)g_registered;
    ReadResult result;
    if (!CheckName(name)) {
        result.failure = ReadFailure::Refused;
        result.cause = "the name is refused";
        return result;
    }
    auto path = PathOf(name);
    auto& s = S();
    std::unique_lock lock(s.mutex);
    // What the file will hold once the queue is done: the last queued change to it, else the disk as it
    // is (nothing queued for it, so the disk is final).
    Sealed bytes;
    auto it = s.overlay.find(path);
    if (it != s.overlay.end()) {
        bytes = it->second.bytes;
        if (!bytes) result = {{}, ReadFailure::Missing, "it is deleted"};
    } else {
        bytes = ReadDisk(path, maxFileBytes, result);
    }
    if (!bytes) {
        lock.unlock();
        if (result.failure != ReadFailure::Missing)
            Log::Error("SecureFileStore: \"" + std::string(name) + "\" could not be opened: " + result.cause);
        return result;
    }
    auto key = KeyLocked(s);
    lock.unlock();
    if (!key) return {{}, ReadFailure::NoKey, "there is no cipher key"};
    result.bytes = SealedFile::Open(*key, *bytes, name, &result.cause);
    sodium_memzero(key->data(), key->size());
    if (!result.bytes) result.failure = ReadFailure::Damaged;
    return result;
}

std::optional<std::vector<uint8_t>> SecureFileStore::ReadAllBytes(std::string_view name) {
    return Read(name).bytes;
}

bool SecureFileStore::WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes, Done done) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (RefuseLocked(s, path, name, "write")) return false;
    auto key = KeyLocked(s);
    if (!key) return false;
    Sealed sealed = std::make_shared<const std::vector<uint8_t>>(SealedFile::Seal(*key, bytes));
    sodium_memzero(key->data(), key->size());
    uint64_t seq = s.nextSeq++;
    s.overlay[path] = {seq, sealed};
    Op op{Op::Kind::Write, seq, 0, std::string(name), path, sealed, s.failWrites, s.crashBeforeRename, {}};
    op.done.push_back(std::move(done));
    s.Enqueue(std::move(op));
    return true;
}

bool SecureFileStore::Delete(std::string_view name) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!WillExistLocked(s, path) || RefuseLocked(s, path, name, "delete")) return false;
    uint64_t seq = s.nextSeq++;
    s.overlay[path] = {seq, nullptr};
    s.Enqueue({Op::Kind::Delete, seq, 0, std::string(name), path, nullptr, false, false, {}});
    return true;
}

// Rare (a damaged file at start-up): done at once, after the queue, so its outcome is known.
std::optional<std::string> SecureFileStore::KeepAside(std::string_view name, std::string& error) {
    (void)g_registered;
    if (!CheckName(name)) {
        error = "the name is refused";
        return std::nullopt;
    }
    auto path = PathOf(name);
    auto& s = S();
    std::unique_lock lock(s.mutex);
    s.WaitIdle(lock);
    if (!OnDisk(path)) {
        error = "there is no such file";
        return std::nullopt;
    }
    const std::string asPath = KeptAside::PathFor(path);
    const std::string aside = asPath.substr(asPath.find_last_of('/') + 1);
    if (CrashPoint::Reached(CrashPoint::Step::Delete, path)) return aside;
    // A folder kept aside earlier under the last name cannot be renamed over: it goes first.
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(asPath, ec)))
        std::filesystem::remove_all(asPath, ec);
    if (::rename(path.c_str(), asPath.c_str()) != 0) {
        error = std::strerror(errno);
        s.locked[path] = error;
        return std::nullopt;
    }
    ++s.performed[std::string(name)];
    return aside;
}

void SecureFileStore::Barrier() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    ++s.segment;
}

void SecureFileStore::Flush() {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    s.WaitIdle(lock);
}

void SecureFileStore::SetFailWritesForTests(bool fail) {
    std::lock_guard lock(S().mutex);
    S().failWrites = fail;
}

void SecureFileStore::SetCrashBeforeRenameForTests(bool crash) {
    std::lock_guard lock(S().mutex);
    S().crashBeforeRename = crash;
}

void SecureFileStore::SetHoldWorkerForTests(bool hold) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.held = hold;
    s.wake.notify_all();
}

int SecureFileStore::PerformedForTests(std::string_view name) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.performed.find(std::string(name));
    return it == s.performed.end() ? 0 : it->second;
}

void SecureFileStore::Reset() {
    auto& s = S();
    s.StopWorker();  // drains the queue first
    std::lock_guard lock(s.mutex);
    s.overlay.clear();
    s.locked.clear();
    s.performed.clear();
    s.swept.clear();
    s.ForgetKey();
    s.warnedSetting = false;
    s.failWrites = false;
    s.crashBeforeRename = false;
    s.held = false;
    s.segment = 0;
}

}  // namespace engine
