// The enciphering store's file format (magic, nonce, authenticated ciphertext) under a fixed key, and the
// key's text as the setting and the key file give it. (A key file that is no key is replaced by a fresh
// one, with an fsync: that path is left to the store's tests.)
#include <cstdlib>
#include <span>

#include "engine/storage/CipherKey.h"
#include "engine/storage/SealedFile.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    static const engine::CipherKey::Bytes key = [] {
        engine::CipherKey::Bytes k{};
        for (size_t i = 0; i < k.size(); ++i) k[i] = uint8_t(i * 7 + 1);
        return k;
    }();
    const std::span<const uint8_t> bytes(data, size);
    if (auto plain = engine::SealedFile::Open(key, bytes, "fuzz.dat")) {
        // Only a file this key sealed opens: sealing what came out must open to the same bytes.
        auto again = engine::SealedFile::Open(key, engine::SealedFile::Seal(key, *plain), "fuzz.dat");
        if (!again || *again != *plain) std::abort();
    }
    engine::CipherKey::FromHex(fuzz::FuzzFolder::Text(data, size));
    return 0;
}
