#include "engine/storage/CipherKey.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeptAside.h"

namespace engine {

namespace {
void InitSodium() {
    if (sodium_init() < 0) std::abort();  // no system randomness: nothing safe to do
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

std::optional<CipherKey::Bytes> MakeKeyFile(const std::string& path) {
    CipherKey::Bytes key{};
    randombytes_buf(key.data(), key.size());
    char hex[CipherKey::kSize * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
    std::string text = std::string(hex) + "\n";
    sodium_memzero(hex, sizeof hex);
    auto err = AtomicFile::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, 0600);
    sodium_memzero(text.data(), text.size());
    if (!err.empty()) {
        // Files sealed with a key that is not kept would never open again: seal nothing instead.
        Log::Error(std::string("SecureFileStore: could not save ") + CipherKey::kFileName + ": " + err);
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::optional<CipherKey::Bytes> CipherKey::FromKeyFile(const std::string& folder) {
    InitSodium();
    const std::string path = folder + "/" + CipherKey::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return MakeKeyFile(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(std::string("SecureFileStore: could not read ") + CipherKey::kFileName + ": " +
                   std::strerror(errno));
        return std::nullopt;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    std::string text = Trimmed(buf.str());
    auto key = CipherKey::FromHex(text);
    sodium_memzero(text.data(), text.size());
    if (key) {
        ::chmod(path.c_str(), 0600);  // an older copy may have been left readable by others
        return key;
    }
    // Unusable as it is; keep it for a person to inspect rather than destroy it, and start a new key.
    // Files sealed with it may still be opened by hand with it: an earlier damaged copy is never replaced.
    const std::string bad = KeptAside::PathFor(path);
    std::rename(path.c_str(), bad.c_str());
    Log::Error(std::string("SecureFileStore: ") + CipherKey::kFileName + " is damaged; kept it aside as " +
               bad.substr(bad.find_last_of('/') + 1) + " and made a new key");
    return MakeKeyFile(path);
}

std::optional<CipherKey::Bytes> CipherKey::FromHex(std::string_view hex) {
    if (hex.size() != kSize * 2) return std::nullopt;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    Bytes key{};
    size_t len = 0;
    if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &len, nullptr) != 0 ||
        len != kSize)
        return std::nullopt;
    return key;
}

std::optional<CipherKey::Bytes> CipherKey::FromSetting(bool& warned) {
    std::string setting = Settings::GetString(kSettingKey);
    if (setting.empty()) return std::nullopt;
    auto key = FromHex(setting);
    sodium_memzero(setting.data(), setting.size());
    if (!key && !warned)
        Log::Warning(std::string("SecureFileStore: the setting ") + kSettingKey +
                     " is not 64 hex characters; using the key file instead");
    warned = warned || !key;
    return key;
}

}  // namespace engine
