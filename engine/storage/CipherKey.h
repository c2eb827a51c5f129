#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the store's key comes from: the setting "storage.cipherKey" (64 hex characters) when it is set,
// otherwise "cipher.key" in the data folder, made at random on first run and readable by the owner only.
// The key itself is never logged.
class CipherKey {
  public:
    static constexpr std::size_t kSize = 32;
    using Bytes = std::array<uint8_t, kSize>;
    static constexpr const char* kFileName = "cipher.key";
    static constexpr const char* kSettingKey = "storage.cipherKey";

    // The setting's key; nothing when it is unset or malformed (`warned` keeps the latter to one line).
    static std::optional<Bytes> FromSetting(bool& warned);
    // The folder's key file, made when there is none; nothing when it cannot be read or saved (logged).
    static std::optional<Bytes> FromKeyFile(const std::string& folder);
    static std::optional<Bytes> FromHex(std::string_view hex);  // exactly 64 hex characters
};

}  // namespace engine
