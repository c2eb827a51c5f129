#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/CipherKey.h"

namespace engine {

// The sealed file format: "HMS1", a random nonce, then the authenticated ciphertext.
class SealedFile {
  public:
    static std::vector<uint8_t> Seal(const CipherKey::Bytes& key, std::span<const uint8_t> plain);
    // Nothing when the bytes are not a file this key sealed; then one log line names `name`, and `why`
    // (when given) gets the cause.
    static std::optional<std::vector<uint8_t>> Open(const CipherKey::Bytes& key,
                                                    std::span<const uint8_t> sealed, std::string_view name,
                                                    std::string* why = nullptr);
};

}  // namespace engine
