/*
 * Seals bytes with libsodium's secretbox and opens them again under the same key. Seal lays out
 * magic, nonce and ciphertext in one buffer; Open checks the magic, then the length, then the
 * authentication tag, and returns plain bytes only when all three hold. Each refusal goes through
 * Refuse, which logs it and passes the cause on.
 */
#include "engine/storage/SealedFile.h"

#include <sodium.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr char kMagic[4] = {'H', 'M', 'S', '1'};
// 4 magic bytes and a 24-byte nonce make 28; with the 16-byte tag, an empty payload seals to 44
// bytes.
constexpr size_t kHeader = sizeof kMagic + crypto_secretbox_NONCEBYTES;
static_assert(crypto_secretbox_KEYBYTES == CipherKey::kSize);

void Refuse(std::string_view name, const char* cause, std::string* why) {
    Log::Error("SecureFileStore: \"" + std::string(name) + "\" could not be opened: " + cause);
    if (why) *why = cause;
}
}  // namespace

std::vector<uint8_t> SealedFile::Seal(const CipherKey::Bytes& key, std::span<const uint8_t> plain) {
    std::vector<uint8_t> out(kHeader + crypto_secretbox_MACBYTES + plain.size());
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    uint8_t* nonce = out.data() + sizeof kMagic;
    // Each seal needs a fresh nonce, as reusing one under the same key exposes how the plaintexts
    // relate. It is stored unencrypted because Open needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    static const uint8_t kNothing = 0;  // libsodium wants a valid pointer even for no bytes
    crypto_secretbox_easy(out.data() + kHeader, plain.empty() ? &kNothing : plain.data(), plain.size(), nonce,
                          key.data());
    return out;
}

std::optional<std::vector<uint8_t>> SealedFile::Open(const CipherKey::Bytes& key,
                                                     std::span<const uint8_t> sealed, std::string_view name,
                                                     std::string* why) {
    if (sealed.size() >= sizeof kMagic && std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0) {
        Refuse(name, "it is not a sealed store file", why);
        return std::nullopt;
    }
    // Must precede the subtraction below, which is unsigned and would wrap to a huge size for
    // shorter input.
    if (sealed.size() < kHeader + crypto_secretbox_MACBYTES) {
        Refuse(name, "it is truncated", why);
        return std::nullopt;
    }
    std::vector<uint8_t> plain(sealed.size() - kHeader - crypto_secretbox_MACBYTES);
    uint8_t spare = 0;
    if (crypto_secretbox_open_easy(plain.empty() ? &spare : plain.data(), sealed.data() + kHeader,
                                   sealed.size() - kHeader, sealed.data() + sizeof kMagic, key.data()) != 0) {
        Refuse(name, "it is damaged or was sealed with another key", why);
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine
