/*
 * Mirrors the preference file in a map guarded by one mutex. Each public call except Reset takes
 * the lock and goes through Loaded, which reads the file on first use or when the data folder has
 * changed. Calls that change something then write the whole map back through WriteOut. The helpers
 * here take no lock themselves, so they must run with it held; Reset only drops the cache, without
 * writing.
 */
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeptAside.h"

namespace engine {

namespace {
constexpr const char* kFileName = "prefs.json";

struct PrefsState {
    std::mutex mutex;
    std::optional<std::string> loadedFrom;  // the file the cache mirrors; none = not read yet
    std::map<std::string, int, std::less<>> values;
};
PrefsState& S() {
    static PrefsState s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { PlayerPrefs::Reset(); }), true);

std::string FilePath() {
    return Application::persistentDataPath() + "/" + kFileName;
}

// An unreadable file may still hold what the player set: it is kept beside the folder's other damaged
// files rather than overwritten by the next change.
void KeepAside(const std::string& path, const std::string& why) {
    const std::string aside = KeptAside::PathFor(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Warning(std::string("PlayerPrefs: ") + kFileName + " " + why + "; starting with no preferences" +
                 (ec ? " (it could not be kept aside: " + ec.message() + ")"
                     : ", the file is kept as " + aside.substr(aside.find_last_of('/') + 1)));
}

void LoadFrom(PrefsState& s, const std::string& path) {
    s.values.clear();
    // Set before anything can fail, so a missing or damaged file also counts as loaded. Otherwise
    // each later call would read it again and drop values set since.
    s.loadedFrom = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // first run
    nlohmann::json doc;
    // Nesting is checked before parsing, so a document nested too deeply never reaches the parser.
    if (!NestingLimit::JsonWithin(in)) {
        in.close();
        KeepAside(path, "is " + NestingLimit::Refusal());
        return;
    }
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception&) {
        in.close();
        KeepAside(path, "is not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        in.close();
        KeepAside(path, "holds no object");
        return;
    }
    int skipped = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        bool fits = v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                    v.get<int64_t>() <= std::numeric_limits<int>::max();
        // is_number_integer is also true for unsigned values, and reading a huge one as int64_t
        // can wrap: 18446744073709551615 would become -1 and seem to fit. The unsigned comparison
        // overrides that result.
        if (v.is_number_unsigned()) fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        if (fits)
            s.values[it.key()] = v.get<int>();
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning("PlayerPrefs: skipped " + std::to_string(skipped) + " entries of " + kFileName +
                     " that are not integers");
}

// The cache follows the data folder: a folder changed since the last read is read afresh.
PrefsState& Loaded() {
    (void)g_registered;
    auto& s = S();
    auto path = FilePath();
    if (s.loadedFrom != path) LoadFrom(s, path);
    return s;
}

// Needs loadedFrom to be set, which Loaded ensures. A failed write is only logged; the cache keeps
// the new value, and the next write tries the whole map again.
void WriteOut(const PrefsState& s) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : s.values) doc[k] = v;
    // Keys are game code's own, but a stray invalid UTF-8 byte must not stop the others being saved.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    auto err = AtomicFile::Write(*s.loadedFrom, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!err.empty()) Log::Error(std::string("PlayerPrefs: could not write ") + kFileName + ": " + err);
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // The lock comes before Loaded because even a read may fill the cache. std::mutex is not
    // recursive, so public methods must not call each other while holding it.
    std::lock_guard lock(S().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(S().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    // An unchanged value costs no disk write. A missing key is still stored, even with 0, because
    // HasKey tells the two apart.
    if (it != s.values.end() && it->second == value) return;
    s.values[std::string(key)] = value;
    WriteOut(s);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    WriteOut(s);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    auto& s = Loaded();
    s.values.clear();
    WriteOut(s);
}

void PlayerPrefs::Save() {
    std::lock_guard lock(S().mutex);
    WriteOut(Loaded());
}

void PlayerPrefs::Reset() {
    std::lock_guard lock(S().mutex);
    // An empty loadedFrom equals no path, so the next Loaded call reads the file even if the
    // folder is the same.
    S().loadedFrom.reset();
    S().values.clear();
}

}  // namespace engine
