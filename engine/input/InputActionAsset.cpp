/*
 * Builds a set of action maps from JSON text and looks up or switches them as a group.
 * LoadFromFile reads the file and hands its text to FromJson, which checks the document and calls
 * ReadMap for each map; ReadMap creates the actions, attaches the bindings and resolves their
 * controls. Structural errors refuse the whole set, while unusable bindings are logged and
 * skipped. The asset owns its maps, and they start disabled until Enable is called.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"

namespace engine {

namespace {
using json = nlohmann::json;

// A missing key and a value of another type both give an empty string, so callers test for empty
// to detect either.
std::string Text(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string{};
}
// Only a real JSON boolean counts: the string "true" or the number 1 gives the fallback.
bool Flag(const json& o, const char* key, bool fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The match is exact and case-sensitive, so "button" is refused; out is left untouched on failure.
bool ParseType(const std::string& t, InputActionType& out) {
    if (t == "Button")
        out = InputActionType::Button;
    else if (t == "Value")
        out = InputActionType::Value;
    else if (t == "PassThrough")
        out = InputActionType::PassThrough;
    else
        return false;
    return true;
}

// "Press" with no parameters is how a button already behaves; anything else is not supported here.
void CheckExtras(const std::string& where, const std::string& interactions, const std::string& processors) {
    if (!interactions.empty() && interactions != "Press")
        Log::Warning(where + ": interactions \"" + interactions + "\" are not supported; ignored");
    if (!processors.empty())
        Log::Warning(where + ": processors \"" + processors + "\" are not supported; ignored");
}

// Actions are read before bindings because each binding is attached by looking its action up in
// the map. On false, error says why and the caller discards the half-filled map.
bool ReadMap(const json& jm, InputActionMap& map, std::string& error) {
    map.id = Text(jm, "id");
    auto actions = jm.find("actions");
    if (actions == jm.end() || !actions->is_array()) {
        error = "map \"" + map.name() + "\" has no \"actions\" array";
        return false;
    }
    for (const json& ja : *actions) {
        std::string name = Text(ja, "name");
        InputActionType type{};
        if (name.empty() || !ParseType(Text(ja, "type"), type)) {
            error = "map \"" + map.name() +
                    "\": an action needs a \"name\" and a \"type\" of Button, Value or "
                    "PassThrough";
            return false;
        }
        // FindAction also matches ids, so a name equal to an earlier action's id is refused as
        // well.
        if (map.FindAction(name)) {
            error = "map \"" + map.name() + "\": action \"" + name + "\" is listed twice";
            return false;
        }
        InputAction* a = map.AddAction(name, type);
        a->id = Text(ja, "id");
        a->expectedControlType = Text(ja, "expectedControlType");
        a->processors = Text(ja, "processors");
        a->interactions = Text(ja, "interactions");
        a->initialStateCheck = Flag(ja, "initialStateCheck", true);
        CheckExtras("Input action " + name, a->interactions, a->processors);
    }
    // Bindings are optional: without such an array the map loads with actions that have no
    // controls.
    if (auto bindings = jm.find("bindings"); bindings != jm.end() && bindings->is_array()) {
        for (const json& jb : *bindings) {
            InputBinding b;
            b.id = Text(jb, "id");
            b.name = Text(jb, "name");
            b.path = Text(jb, "path");
            b.interactions = Text(jb, "interactions");
            b.processors = Text(jb, "processors");
            b.groups = Text(jb, "groups");
            b.action = Text(jb, "action");
            b.isComposite = Flag(jb, "isComposite", false);
            b.isPartOfComposite = Flag(jb, "isPartOfComposite", false);
            // An empty action text finds nothing, because action names are never empty here and
            // FindAction skips empty ids.
            InputAction* target = map.FindAction(b.action);
            if (!target) {
                Log::Warning("Input map " + map.name() + ": binding \"" + b.path + "\" names no action (\"" +
                             b.action + "\"); ignored");
                continue;
            }
            if (b.isComposite || b.isPartOfComposite) {
                Log::Warning("Input map " + map.name() + ": composite binding \"" + b.path +
                             "\" is not supported");
                continue;
            }
            CheckExtras("Input binding " + b.path, b.interactions, b.processors);
            // Appending keeps the document's order, which decides the control that wins when
            // several are actuated.
            target->bindings.push_back(std::move(b));
        }
    }
    // Done once all bindings are attached, since ResolveBindings rebuilds an action's controls
    // from its complete list.
    for (auto& a : map.actions()) a->ResolveBindings();
    return true;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string& error) {
    // Shared exit for refusals: sets error, writes the log line and returns null. Maps already
    // read are destroyed with the local asset.
    auto fail = [&](std::string why) -> std::unique_ptr<InputActionAsset> {
        error = std::move(why);
        Log::Error("Input action set refused: " + error);
        return nullptr;
    };
    // Checked before parsing, so text nested too deeply is refused without a document being built
    // from it.
    if (!NestingLimit::JsonWithin(text)) return fail(NestingLimit::Refusal());
    // The final false turns exceptions off: a syntax error yields a discarded value, tested on the
    // next line.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto maps = doc.find("maps");
    if (maps == doc.end() || !maps->is_array()) return fail("no \"maps\" array");

    auto asset = std::make_unique<InputActionAsset>();
    asset->name_ = Text(doc, "name");
    // A missing or non-integer version leaves the default 0 and is not an error.
    if (auto v = doc.find("version"); v != doc.end() && v->is_number_integer())
        asset->version_ = v->get<int>();
    for (const json& jm : *maps) {
        if (!jm.is_object() || Text(jm, "name").empty()) return fail("a map needs a \"name\"");
        std::string name = Text(jm, "name");
        // Ids of earlier maps are matched too, so a map named like another's id is also refused.
        if (asset->FindActionMap(name)) return fail("map \"" + name + "\" is listed twice");
        auto map = std::make_unique<InputActionMap>(name);
        std::string why;
        if (!ReadMap(jm, *map, why)) return fail(why);
        // Added only after ReadMap succeeds, so a returned asset holds only fully read maps.
        asset->maps_.push_back(std::move(map));
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadFromFile(const std::string& path,
                                                                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        Log::Error("Input action set refused: " + error);
        return nullptr;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    auto asset = FromJson(buf.str(), error);
    // The path is put in front for the caller, as in "input.json: not a JSON object". FromJson has
    // already logged the reason without it.
    if (!asset) error = path + ": " + error;
    return asset;
}

// Maps are tried in document order and the first match by name or id wins. The id test skips empty
// ids, so an empty argument does not match a map that has none.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    for (auto& m : maps_)
        if (m->name() == nameOrId || (!m->id.empty() && m->id == nameOrId)) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Only the first slash splits: "Player/Jump" looks for Jump in Player, and "UI/Menu/Open"
    // looks for "Menu/Open" in UI. If the named map is not found, other maps are not searched.
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps_)
        if (InputAction* a = m->FindAction(path)) return a;
    return nullptr;
}

bool InputActionAsset::enabled() const {
    // Without this test an empty set would pass the loop below and read as enabled.
    if (maps_.empty()) return false;
    for (auto& m : maps_)
        if (!m->enabled()) return false;
    return true;
}

void InputActionAsset::Enable() {
    // A map that is already enabled ignores the call, so its actions in progress keep their state.
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

}  // namespace engine
