/*
 * Turns a game name into a bare file name. A filtered, lower-cased copy is tried first, and a hash
 * of the untouched input replaces it when the copy fails the checks.
 */
#include "game/services/PromotionNames.h"

#include <cstdint>
#include <cstdio>

namespace game {

namespace {
std::string HashName(const std::string& text) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "icon-%016llx", static_cast<unsigned long long>(h));
    return buf;
}

void EraseAll(std::string& s, const std::string& what) {
    // The search restarts from the front after every erase: "a...b" loses two dots and ends as
    // "a.b".
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what)) s.erase(at, what.size());
}
}  // namespace

std::string PromotionIconName(const std::string& gameName) {
    std::string name;
    for (char c : gameName) {
        if (c == ' ' || c == '/' || c == '\\') continue;
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    EraseAll(name, "..");
    bool plain = !name.empty() && name.size() <= 64 && name.front() != '.';
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'))
            plain = false;
    // Hashing gameName, not the filtered copy, keeps " " and "/" apart although both filter down
    // to nothing.
    return plain ? name : HashName(gameName);
}

}  // namespace game
