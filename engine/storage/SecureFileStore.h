#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Enciphered files by bare name in the data folder. Disk writes run in order on one I/O worker (temp
// file, flush, fsync, rename), so a save never stalls a frame and a crash never leaves a torn file.
// Reads see writes and deletes that are still queued. A queued write or delete that a newer one of the
// same file supersedes is never carried out, so the backlog is one change per file however fast changes
// come; a barrier keeps everything queued before it ahead of everything queued after it.
class SecureFileStore {
  public:
    static constexpr size_t kDefaultMaxFileBytes = size_t(16) << 20;
    enum class ReadFailure { None, Missing, Refused, NotAFile, TooLarge, Unopenable, Damaged, NoKey };
    struct ReadResult {
        std::optional<std::vector<uint8_t>> bytes;
        ReadFailure failure = ReadFailure::None;
        std::string cause;  // why nothing came back, for a log line
    };
    // Anything at the name (a folder too), or a write still queued for it.
    static bool Exists(std::string_view name);
    // The bytes, or the reason there are none. A file larger than `maxFileBytes` is not read; every
    // failure but a missing file logs one line naming the file and the cause.
    static ReadResult Read(std::string_view name, size_t maxFileBytes = kDefaultMaxFileBytes);
    // Nothing when the file is missing, the name is refused, or the file does not open (tampered,
    // truncated, another key, not ours to read).
    static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view name);
    // Told on the main thread once the bytes are on disk (empty) or why they are not. A write superseded
    // by a newer one of the same file is told the newer one's outcome.
    using Done = std::function<void(const std::string& error)>;
    // False when the name is refused or locked, or the bytes could not be sealed; the disk write happens
    // later.
    static bool WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes, Done done = {});
    static bool Delete(std::string_view name);  // false when refused, locked or there is no such file
    // Moves whatever is at `name` out of the way by renaming it (which needs no right to read it):
    // "<name>.bad", or "<name>.bad.2" up to ".5" while the earlier copies are kept; the last one is
    // replaced when all are taken. Answers the name it now has. When even the rename fails, `error` says
    // why and the name is locked for the rest of the run: no write or delete touches that file.
    static std::optional<std::string> KeepAside(std::string_view name, std::string& error);
    static void Barrier();  // what is queued from now on lands after everything queued before
    static void Flush();    // returns once every queued operation is on disk
    // Non-empty, no '/', '\\', "..", NUL; not "." nor a file the engine keeps in the data folder itself
    // (with its kept-aside copies), and not ending in ".tmp" (the temporary files of writes).
    static bool IsValidName(std::string_view name);
    static void SetFailWritesForTests(bool fail);
    static void SetCrashBeforeRenameForTests(bool crash);  // the temp file is written, never renamed
    // Queued operations wait until the hold ends (or Flush or Reset), so a test can see them pending.
    static void SetHoldWorkerForTests(bool hold);
    // Per file, the number of disk writes and deletes carried out since the last reset.
    static int PerformedForTests(std::string_view name);
    static void Reset();  // Flush, then forget the key, the locks and every flag
};

}  // namespace engine
