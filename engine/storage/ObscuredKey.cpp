/*
 * Draws the mask from libsodium on the first call to Bytes and holds it in a function-local
 * static, so concurrent first callers share one key.
 */
#include "engine/storage/ObscuredKey.h"

#include <sodium.h>

#include <cstdlib>

namespace engine {

namespace {
std::array<uint8_t, ObscuredKey::kSize> MakeKey() {
    if (sodium_init() < 0) std::abort();  // no system randomness: nothing safe to do
    std::array<uint8_t, ObscuredKey::kSize> key{};
    randombytes_buf(key.data(), key.size());
    // Only bytes that came out zero are drawn again.
    for (auto& b : key)
        while (b == 0) b = static_cast<uint8_t>(randombytes_uniform(256));
    return key;
}
}  // namespace

const std::array<uint8_t, ObscuredKey::kSize>& ObscuredKey::Bytes() {
    static const std::array<uint8_t, kSize> key = MakeKey();
    return key;
}

}  // namespace engine
