#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Enciphered files by bare name in the data folder. Disk writes run in order on one I/O worker (temp
// file, flush, fsync, rename), so a save never stalls a frame and a crash never leaves a torn file.
// Reads see writes and deletes that are still queued.
class SecureFileStore {
  public:
    static bool Exists(std::string_view name);
    // Nothing when the file is missing, the name is refused, or the file does not open (tampered,
    // truncated, another key).
    static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view name);
    // False when the name is refused or the bytes could not be sealed; the disk write happens later.
    static bool WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes);
    static bool Delete(std::string_view name);  // false when refused or there is no such file
    // Moves the sealed file, as it is, to `asName` (replacing an older one): "gameData" -> "gameData.bad".
    static bool KeepAside(std::string_view name, std::string_view asName);
    static void Flush();  // returns once every queued operation is on disk
    // Non-empty, no '/', '\\', "..", NUL; not "." nor a file the engine keeps in the data folder itself,
    // and not ending in ".tmp" (the temporary files of writes).
    static bool IsValidName(std::string_view name);
    static void SetFailWritesForTests(bool fail);
    static void SetCrashBeforeRenameForTests(bool crash);  // the temp file is written, never renamed
    // Queued operations wait until the hold ends (or Flush or Reset), so a test can see them pending.
    static void SetHoldWorkerForTests(bool hold);
    static void Reset();  // Flush, then forget the key and every flag
};

}  // namespace engine
