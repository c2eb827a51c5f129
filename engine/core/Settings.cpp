/*
 * Layers JSON settings into one tree and answers typed lookups by dotted key. Load merges the
 * content file, the data file and the overrides in that order, later ones winning, then replaces
 * the root tree. Overrides live in a second tree, so they survive a reload and also apply before
 * the first one. The typed getters go through Find and return the fallback when a value is missing
 * or of the wrong type.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}
nlohmann::json& Overrides() {
    static nlohmann::json o = nlohmann::json::object();
    return o;
}
const bool g_registered = (StaticReset::Register([] { Settings::Reset(); }), true);

// Objects merge key by key; other values, arrays included, are replaced whole. Merging
// {"a":{"x":5}} into {"a":{"x":1,"y":2}} gives {"a":{"x":5,"y":2}}.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    if (!from.is_object() || !into.is_object()) {
        into = from;
        return;
    }
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (into.contains(it.key()) && into[it.key()].is_object() && it.value().is_object())
            Merge(into[it.key()], it.value());
        else
            into[it.key()] = it.value();
    }
}

bool ReadFile(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    // A file that cannot be opened is skipped without a log line, so either settings file may be
    // absent.
    if (!in) return false;
    if (!NestingLimit::JsonWithin(in)) {
        Log::Error("settings: " + path + " is " + NestingLimit::Refusal());
        return false;
    }
    try {
        // The last two arguments make errors throw and let the file contain comments.
        out = nlohmann::json::parse(in, nullptr, true, true);
        return true;
    } catch (const std::exception& e) {
        Log::Error("settings: " + path + " is not valid JSON: " + e.what());
        return false;
    }
}

// Returns a pointer into the tree, not a copy, so it must not be kept across a Load, Override or
// Reset. An empty key gives the root itself.
const nlohmann::json* Walk(const nlohmann::json& root, std::string_view key) {
    const nlohmann::json* cur = &root;
    while (!key.empty()) {
        auto dot = key.find('.');
        std::string part(key.substr(0, dot));
        // The const operator[] below is undefined for an absent key, so contains must come first.
        if (!cur->is_object() || !cur->contains(part)) return nullptr;
        cur = &(*cur)[part];
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return cur;
}

void Set(nlohmann::json& root, std::string_view key, nlohmann::json value) {
    nlohmann::json* cur = &root;
    while (true) {
        auto dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (dot == std::string_view::npos) {
            (*cur)[part] = std::move(value);
            return;
        }
        // A value in the way is replaced by an object: setting "a.b" on {"a":3} drops the 3 and
        // gives {"a":{"b":...}}.
        if (!(*cur)[part].is_object()) (*cur)[part] = nlohmann::json::object();
        cur = &(*cur)[part];
        key = key.substr(dot + 1);
    }
}
}  // namespace

void Settings::Load(const std::string& contentDir, const std::string& dataDir) {
    (void)g_registered;
    nlohmann::json merged = nlohmann::json::object();
    nlohmann::json file;
    if (!contentDir.empty() && ReadFile(contentDir + "/settings.json", file)) Merge(merged, file);
    if (ReadFile(dataDir + "/settings.json", file)) Merge(merged, file);
    Merge(merged, Overrides());
    Root() = std::move(merged);
}

void Settings::Override(std::string_view key, nlohmann::json value) {
    // Written to both trees: this one for later loads, the root so the value shows at once.
    Set(Overrides(), key, value);
    Set(Root(), key, std::move(value));
}

const nlohmann::json* Settings::Find(std::string_view key) {
    return Walk(Root(), key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    auto* j = Find(key);
    return j && j->is_string() ? j->get<std::string>() : std::string(fallback);
}
int Settings::GetInt(std::string_view key, int fallback) {
    auto* j = Find(key);
    if (!j || !j->is_number()) return fallback;
    // A hand-edited value beyond int (a width of 1e40) would wrap or be undefined: the default holds.
    const double value = j->get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, takes the
    // fallback too. A fraction in range is truncated: 2.9 gives 2.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        Log::Warning("settings: \"" + std::string(key) + "\" is out of range; " + std::to_string(fallback) +
                     " is used");
        return fallback;
    }
    return static_cast<int>(value);
}
double Settings::GetDouble(std::string_view key, double fallback) {
    auto* j = Find(key);
    return j && j->is_number() ? j->get<double>() : fallback;
}
bool Settings::GetBool(std::string_view key, bool fallback) {
    auto* j = Find(key);
    return j && j->is_boolean() ? j->get<bool>() : fallback;
}

void Settings::Reset() {
    Root() = nlohmann::json::object();
    Overrides() = nlohmann::json::object();
}

}  // namespace engine
