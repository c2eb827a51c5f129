#include "engine/storage/SecureFileStore.h"

#include <sodium.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/CipherKey.h"
#include "engine/storage/SealedFile.h"

namespace engine {

namespace {
using Sealed = std::shared_ptr<const std::vector<uint8_t>>;

struct Op {
    enum class Kind { Write, Delete, KeepAside } kind;
    uint64_t seq;
    std::string name, path, asName, asPath;
    Sealed bytes;
    bool fail = false, crash = false;
};

// A queued change the disk does not show yet; no bytes = deleted.
struct Pending {
    uint64_t seq;
    Sealed bytes;
};

void Perform(const Op& op);

struct StoreState {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Op> queue;
    std::thread worker;
    bool stopping = false, busy = false;
    uint64_t nextSeq = 1;
    std::map<std::string, Pending> overlay;  // by full path, so a changed data folder shares nothing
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
            Perform(op);
            lock.lock();
            Settle(op.path, op.seq);
            if (op.kind == Op::Kind::KeepAside) Settle(op.asPath, op.seq);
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
    void Enqueue(Op op) {
        StartWorker();
        queue.push_back(std::move(op));
        wake.notify_one();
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

void Perform(const Op& op) {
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
            std::error_code ec;
            std::filesystem::remove(op.path, ec);
            if (ec) err = ec.message();
            break;
        }
        case Op::Kind::KeepAside:
            if (std::rename(op.path.c_str(), op.asPath.c_str()) != 0) err = std::strerror(errno);
            break;
    }
    if (err.empty()) return;
    const char* what = op.kind == Op::Kind::Write    ? "write"
                       : op.kind == Op::Kind::Delete ? "delete"
                                                     : "keep aside";
    std::string line = "SecureFileStore: could not " + std::string(what) + " \"" + op.name + "\"";
    if (op.kind == Op::Kind::KeepAside) line += " as \"" + op.asName + "\"";
    Log::Error(line + ": " + err);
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

Sealed ReadDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    return in.bad() ? nullptr : bytes;
}

bool OnDisk(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The key for the current data folder; the caller holds the lock.
std::optional<CipherKey::Bytes> KeyLocked(StoreState& s) {
    if (auto key = CipherKey::FromSetting(s.warnedSetting)) return key;
    const std::string& folder = Application::persistentDataPath();
    if (!s.key || s.keyFolder != folder) {
        s.ForgetKey();
        s.key = CipherKey::FromKeyFile(folder);
        if (s.key) s.keyFolder = folder;
    }
    return s.key;
}

// What the file will hold once the queue is done: the last queued change to it, else the disk as it is
// (nothing queued for it, so the disk is final). Null when there will be no file.
Sealed FinalLocked(StoreState& s, const std::string& path) {
    auto it = s.overlay.find(path);
    return it != s.overlay.end() ? it->second.bytes : ReadDisk(path);
}
bool WillExistLocked(StoreState& s, const std::string& path) {
    auto it = s.overlay.find(path);
    return it != s.overlay.end() ? it->second.bytes != nullptr : OnDisk(path);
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
    return name != CipherKey::kFileName && name != std::string(CipherKey::kFileName) + ".bad" &&
           name != "prefs.json" && name != "prefs.json.bad" && name != "settings.json";
}

bool SecureFileStore::Exists(std::string_view name) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return WillExistLocked(s, path);
}

std::optional<std::vector<uint8_t>> SecureFileStore::ReadAllBytes(std::string_view name) {
    (void)g_registered;
    if (!CheckName(name)) return std::nullopt;
    auto path = PathOf(name);
    auto& s = S();
    std::unique_lock lock(s.mutex);
    auto bytes = FinalLocked(s, path);
    if (!bytes) return std::nullopt;
    auto key = KeyLocked(s);
    lock.unlock();
    if (!key) return std::nullopt;
    auto plain = SealedFile::Open(*key, *bytes, name);
    sodium_memzero(key->data(), key->size());
    return plain;
}

bool SecureFileStore::WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto key = KeyLocked(s);
    if (!key) return false;
    Sealed sealed = std::make_shared<const std::vector<uint8_t>>(SealedFile::Seal(*key, bytes));
    sodium_memzero(key->data(), key->size());
    uint64_t seq = s.nextSeq++;
    s.overlay[path] = {seq, sealed};
    s.Enqueue(
        {Op::Kind::Write, seq, std::string(name), path, {}, {}, sealed, s.failWrites, s.crashBeforeRename});
    return true;
}

bool SecureFileStore::Delete(std::string_view name) {
    (void)g_registered;
    if (!CheckName(name)) return false;
    auto path = PathOf(name);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!WillExistLocked(s, path)) return false;
    uint64_t seq = s.nextSeq++;
    s.overlay[path] = {seq, nullptr};
    s.Enqueue({Op::Kind::Delete, seq, std::string(name), path, {}, {}, nullptr});
    return true;
}

bool SecureFileStore::KeepAside(std::string_view name, std::string_view asName) {
    (void)g_registered;
    if (!CheckName(name) || !CheckName(asName)) return false;
    if (name == asName) return Exists(name);  // already where it should be
    auto path = PathOf(name);
    auto asPath = PathOf(asName);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto bytes = FinalLocked(s, path);
    if (!bytes) return false;
    uint64_t seq = s.nextSeq++;
    s.overlay[path] = {seq, nullptr};
    s.overlay[asPath] = {seq, bytes};
    s.Enqueue({Op::Kind::KeepAside, seq, std::string(name), path, std::string(asName), asPath, nullptr});
    return true;
}

void SecureFileStore::Flush() {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    s.held = false;
    s.wake.notify_all();
    s.idle.wait(lock, [&] { return s.queue.empty() && !s.busy; });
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

void SecureFileStore::Reset() {
    auto& s = S();
    s.StopWorker();  // drains the queue first
    std::lock_guard lock(s.mutex);
    s.overlay.clear();
    s.ForgetKey();
    s.warnedSetting = false;
    s.failWrites = false;
    s.crashBeforeRename = false;
    s.held = false;
}

}  // namespace engine
