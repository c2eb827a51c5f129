/*
 * Keeps the ordered list of sorting layer names in one static state, read from the setting on
 * first use and again when Refresh finds it changed. Lookups go through EnsureLoaded, so no set-up
 * call is needed, and a layer's index is its place in the list. Each read raises a version number
 * that outlives Reset, which lets the holder of an index tell that it may be stale.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct LayerState {
    bool loaded = false;
    nlohmann::json source;  // the setting the names were read from
    std::vector<std::string> names;
    std::vector<std::string> warned;
};
LayerState& S() {
    static LayerState s;
    return s;
}
// Outside the state, so that a reset never hands out a version already seen.
uint64_t g_version = 0;
const bool g_registered = (StaticReset::Register([] { SortingLayer::Reset(); }), true);

void Load(const nlohmann::json* setting) {
    LayerState& s = S();
    s.loaded = true;
    ++g_version;
    // A copy, so that Refresh can compare by value; an absent setting is kept as JSON null.
    s.source = setting ? *setting : nlohmann::json();
    s.names.clear();
    if (setting) {
        if (!setting->is_array()) {
            Log::Error("settings: sortingLayers must be a list of names; using the default layers");
        } else {
            for (const auto& n : *setting) {
                if (!n.is_string() || n.get<std::string>().empty()) {
                    Log::Error("settings: sortingLayers holds an entry that is not a name: " + n.dump());
                    continue;
                }
                std::string name = n.get<std::string>();
                // A repeated name keeps its first place, so that each name has one index.
                if (std::find(s.names.begin(), s.names.end(), name) == s.names.end()) s.names.push_back(name);
            }
        }
    }
    if (std::find(s.names.begin(), s.names.end(), SortingLayer::kDefault) == s.names.end()) {
        if (setting) Log::Warning("settings: sortingLayers lacks \"Default\"; it goes first");
        // Moves the names already read up by one: ["UI", "Back", "UI"] ends as Default 0, UI 1,
        // Back 2, global_ui 3.
        s.names.insert(s.names.begin(), SortingLayer::kDefault);
    }
    if (std::find(s.names.begin(), s.names.end(), SortingLayer::kGlobalUi) == s.names.end()) {
        if (setting) Log::Warning("settings: sortingLayers lacks \"global_ui\"; it goes last");
        s.names.push_back(SortingLayer::kGlobalUi);
    }
}

void EnsureLoaded() {
    (void)g_registered;
    if (!S().loaded) Load(Settings::Find("sortingLayers"));
}
}  // namespace

int SortingLayer::IndexOf(std::string_view name) {
    EnsureLoaded();
    const auto& n = S().names;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayer::Resolve(std::string_view name) {
    int i = IndexOf(name);
    if (i >= 0) return i;
    // Names already reported stay here when the setting is read again; only Reset makes them log
    // once more.
    auto& warned = S().warned;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::Warning("sorting layer '" + std::string(name) + "' does not exist; drawn on \"Default\"");
    }
    return IndexOf(kDefault);
}

uint64_t SortingLayer::version() {
    EnsureLoaded();
    return g_version;
}

const std::vector<std::string>& SortingLayer::names() {
    EnsureLoaded();
    return S().names;
}

void SortingLayer::Refresh() {
    const nlohmann::json* setting = Settings::Find("sortingLayers");
    LayerState& s = S();
    if (s.loaded && (setting ? *setting == s.source : s.source.is_null())) return;
    Load(setting);
}

void SortingLayer::Reset() {
    // Leaves loaded false, so the next lookup reads the setting again under a new version.
    S() = LayerState{};
}

}  // namespace engine
