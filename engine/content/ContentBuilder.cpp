/*
 * Turns JSON entries into GameObject trees by recursion: Build picks the plain or the prefab path,
 * and both use the same header (id, active, transform) and body (components, children) steps. A
 * prefab instance is first built whole from the prefab's own entry in a scope of its own, then
 * changed by the instance's entry. Ids and unresolved references gather in the caller's
 * BuildScope, components in the builder. The caller therefore builds everything, resolves the
 * scope and calls FinishDeserialize last. File and object path travel through the calls so that
 * messages can name the place of a fault.
 */
#include "engine/content/ContentBuilder.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonValues.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/NestingLimit.h"

namespace engine {

namespace {
const std::set<std::string, std::less<>> kPlainKeys = {"name",      "id",         "active",
                                                       "transform", "components", "children"};
const std::set<std::string, std::less<>> kInstanceKeys = {"prefab",    "name",      "id",         "active",
                                                          "transform", "overrides", "components", "children"};

// One level down for as long as it lives.
struct DepthStep {
    // The ++depth acts on the parameter, which hides the member of that name, and the member is
    // then bound to the caller's counter. The destructor also runs when a fault unwinds, so the
    // counter is right again afterwards.
    explicit DepthStep(int& depth) : depth(++depth) {}
    ~DepthStep() { --depth; }
    int& depth;
};

[[noreturn]] void Throw(const std::string& where, const std::string& problem) {
    throw ContentError(where + ": " + problem);
}

void CheckKeys(const Json& entry, const std::set<std::string, std::less<>>& allowed,
               const std::string& where) {
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!allowed.count(it.key())) Throw(where, "unknown key \"" + it.key() + "\"");
}

// Null means the key is absent and nothing else: a present value of the wrong type throws. The
// match is by exact JSON type, so this does not suit numbers, which the library stores as several
// types.
const Json* Member(const Json& entry, std::string_view key, const std::string& where, Json::value_t type,
                   const char* what) {
    auto it = entry.find(key);
    if (it == entry.end()) return nullptr;
    if (it->type() != type)
        Throw(where, "\"" + std::string(key) + "\" expected " + what + ", got " + JsonValues::Describe(*it));
    return &*it;
}

void ApplyTransform(GameObject& go, const Json& t, const std::string& where) {
    const std::string at = where + " transform";
    if (!t.is_object()) Throw(at, "expected an object, got " + JsonValues::Describe(t));
    Transform& tr = go.transform();
    // Only keys that are present are touched, so an instance that gives just a position keeps the
    // prefab's rotation and scale.
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& key = it.key();
        auto bad = [&](const char* what) {
            Throw(at, "\"" + key + "\" expected " + what + ", got " + JsonValues::Describe(*it));
        };
        if (key == "position") {
            Vector3 p;
            if (!JsonValues::ToVec3(*it, p, 0)) bad("[x, y] or [x, y, z]");
            tr.localPosition(p);
        } else if (key == "rotation") {
            if (!it->is_number()) bad("degrees");
            tr.localRotationZ(it->get<float>());
        } else if (key == "scale") {
            Vector3 s;
            if (it->is_number())
                s = Vector3::one() * it->get<float>();
            else if (!JsonValues::ToVec3(*it, s, 1))
                bad("a number, [x, y] or [x, y, z]");
            tr.localScale(s);
        } else {
            Throw(at, "unknown key \"" + key + "\"");
        }
    }
}

// "Button[2]" -> ("Button", 2); "Button" -> ("Button", -1). False on a malformed index.
bool SplitIndex(std::string_view text, std::string& name, int& index) {
    index = -1;
    auto open = text.find('[');
    if (open == std::string_view::npos) {
        name = std::string(text);
        return true;
    }
    // The bracket must close at the very end with something inside. For "Button[2]" open is 6 and
    // the size 9, so 8 > 8 is false and parsing goes on; for "Button[]" 8 > 7 refuses it.
    if (text.back() != ']' || open + 2 > text.size() - 1) return false;
    name = std::string(text.substr(0, open));
    index = 0;
    for (char c : text.substr(open + 1, text.size() - open - 2)) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + (c - '0');
        // Checked after each digit, so index is at most 1000000 before the next multiplication,
        // and ten times that plus 9 still fits an int.
        if (index > 1000000) return false;
    }
    return true;
}

// The parts are views into path, so the caller's text must outlive them. An empty path gives no
// parts, which makes FindOverrideTarget return the root itself. "Panel/" gives just "Panel", while
// "A//B" has an empty part in the middle.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return parts;
}

// The object a prefab override names: child names from the instance root; "Name[i]" is the child at
// position i, which must carry that name.
GameObject* FindOverrideTarget(GameObject& root, const std::string& path, const std::string& where) {
    GameObject* cur = &root;
    for (std::string_view part : SplitPath(path)) {
        std::string name;
        int index;
        if (!SplitIndex(part, name, index)) Throw(where, "override \"" + path + "\": malformed path");
        auto& children = cur->children();
        GameObject* next = nullptr;
        // The position counts all children, not those of the same name: among Label, Button,
        // Button the last is "Button[2]", and "Button[0]" finds nothing, as Label stands there.
        // Asking for the name too catches a position that no longer fits after children were
        // reordered.
        if (index >= 0) {
            if (index < static_cast<int>(children.size()) && children[index]->name() == name)
                next = children[index].get();
        } else {
            for (auto& c : children)
                if (c->name() == name) {
                    if (next)
                        Throw(where, "override \"" + path + "\": several children are named \"" + name +
                                         "\"; write \"" + name + "[<position>]\"");
                    next = c.get();
                }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

void ReadFields(Component& c, const Json& fields, const std::string& where, BuildScope& scope,
                std::initializer_list<std::string_view> allowed) {
    JsonFieldReader reader(fields, where, &scope.pending);
    // Field code may throw other exceptions, such as those of the JSON library. They become
    // ContentError here, the one type BuildInstance catches to pop instancing_ and add the
    // instance's path.
    try {
        c.VisitFields(reader);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        Throw(where, e.what());
    }
    reader.CheckAllUsed(allowed);
}

void ReadEnabled(Component& c, const Json& fields, const std::string& where) {
    if (const Json* e = Member(fields, "enabled", where, Json::value_t::boolean, "true or false"))
        c.enabled(e->get<bool>());
}
}  // namespace

// Works out the name an entry's object will have before it is built: its own name, else that of
// the prefab's root entry, which may itself be an instance, hence the recursion. Malformed entries
// give an empty text rather than a fault, as Build reports them later with a path.
std::string ContentBuilder::EntryName(const Json& entry) {
    if (!entry.is_object()) return "";
    if (auto n = entry.find("name"); n != entry.end() && n->is_string()) return n->get<std::string>();
    if (auto p = entry.find("prefab"); p != entry.end() && p->is_string()) {
        std::string prefab = p->get<std::string>();
        try {
            if (const Json* root = prefabs_.Find(prefab)) return EntryName(*root);
        } catch (const ContentError&) {
            // Reported with its proper path when the instance is built.
        }
        return prefab;
    }
    return "";
}

std::vector<std::string> ContentBuilder::SiblingPaths(const Json& entries, const std::string& parentPath) {
    std::vector<std::string> names;
    std::unordered_map<std::string_view, size_t> nameCount;
    for (auto& e : entries) names.push_back(EntryName(e));
    for (auto& n : names) ++nameCount[n];
    std::vector<std::string> out;
    for (size_t i = 0; i < names.size(); ++i) {
        // Under "Canvas", entries Title, Button, Button give "Canvas/Title", "Canvas/Button[1]"
        // and "Canvas/Button[2]": the number is the position among all siblings, as override paths
        // count it.
        std::string p = parentPath.empty() ? names[i] : parentPath + "/" + names[i];
        // An unnamed entry is shown by its position alone.
        if (names[i].empty() || nameCount[names[i]] > 1) p += "[" + std::to_string(i) + "]";
        out.push_back(std::move(p));
    }
    return out;
}

GameObject* ContentBuilder::Build(const Json& entry, BuildScope& scope, const std::string& path,
                                  const Place& place) {
    const std::string where = scope.file + ": " + path;
    if (!entry.is_object()) Throw(where, "expected an object entry, got " + JsonValues::Describe(entry));
    if (entry.contains("prefab")) return BuildInstance(entry, scope, path, place);
    return BuildPlain(entry, scope, path, place);
}

GameObject* ContentBuilder::BuildPlain(const Json& entry, BuildScope& scope, const std::string& path,
                                       const Place& place) {
    const std::string where = scope.file + ": " + path;
    CheckKeys(entry, kPlainKeys, where);
    const Json* name = Member(entry, "name", where, Json::value_t::string, "a text");
    if (!name) Throw(where, "missing \"name\"");
    // Prefabs placing prefabs nest deeper than any one file can: the builder's recursion is bounded here.
    if (depth_ >= NestingLimit::kMaxObjectDepth)
        Throw(where,
              "objects nested deeper than " + std::to_string(NestingLimit::kMaxObjectDepth) + " levels");
    GameObject* go = place(std::make_unique<GameObject>(name->get<std::string>()));
    ApplyHeader(*go, entry, scope, path);
    // Covers the body alone, since children are one level below. With a limit of N, depths 0 to
    // N-1 are accepted and the next throws before its object is created.
    DepthStep deeper(depth_);
    ApplyBody(*go, entry, scope, path);
    return go;
}

GameObject* ContentBuilder::BuildInstance(const Json& entry, BuildScope& scope, const std::string& path,
                                          const Place& place) {
    const std::string where = scope.file + ": " + path;
    CheckKeys(entry, kInstanceKeys, where);
    const Json* prefabName = Member(entry, "prefab", where, Json::value_t::string, "a prefab name");
    const std::string prefab = prefabName->get<std::string>();
    // A prefab is refused only while it is still being built further up: with A holding B,
    // instancing_ is [A, B], and an A inside B throws. Two As side by side pass, since the first
    // is popped before the second starts.
    if (std::find(instancing_.begin(), instancing_.end(), prefab) != instancing_.end())
        Throw(where, "prefab \"" + prefab + "\" contains itself");
    const Json* root = nullptr;
    try {
        // root is read all through the nested builds, which call prefabs_.Find themselves, so the
        // library must not move or drop a document it has handed out.
        root = prefabs_.Find(prefab);
    } catch (const ContentError& e) {
        throw ContentError(std::string(e.what()) + " (in the instance at " + where + ")");
    }
    if (!root) Throw(where, "unknown prefab \"" + prefab + "\"");

    // The prefab's own ids and references are closed over its file: resolve them before overrides apply.
    BuildScope inner{PrefabLibrary::Label(prefab), {}, {}};
    GameObject* go = nullptr;
    instancing_.push_back(prefab);
    try {
        go = Build(*root, inner, EntryName(*root), place);
        inner.ResolveAll();
    } catch (const ContentError& e) {
        instancing_.pop_back();
        throw ContentError(std::string(e.what()) + " (in the instance at " + where + ")");
    }
    // Popped before the instance's own children are built: they belong to the outer file and may
    // place the same prefab again without forming a cycle.
    instancing_.pop_back();

    if (const Json* name = Member(entry, "name", where, Json::value_t::string, "a text"))
        go->name(name->get<std::string>());
    ApplyHeader(*go, entry, scope, path);
    // With the instance id "menu", the prefab's "ok" becomes "menu/ok" here; if this file is
    // itself a prefab placed as "main", the next file out sees "main/menu/ok". Without an instance
    // id the inner ids are not exported.
    if (auto id = entry.find("id"); id != entry.end())
        for (auto& [innerId, target] : inner.ids)
            scope.Register(id->get<std::string>() + "/" + innerId, target, where);
    // Overrides come before the body, so they find only what the prefab built. Components and
    // children added by this entry can neither be named by them nor make a name ambiguous.
    if (const Json* ov = Member(entry, "overrides", where, Json::value_t::object, "an object of child paths"))
        ApplyOverrides(*go, *ov, scope, path, prefab);
    ApplyBody(*go, entry, scope, path);
    return go;
}

void ContentBuilder::ApplyHeader(GameObject& go, const Json& entry, BuildScope& scope,
                                 const std::string& path) {
    const std::string where = scope.file + ": " + path;
    if (const Json* id = Member(entry, "id", where, Json::value_t::string, "a text")) {
        if (id->get_ref<const std::string&>().empty()) Throw(where, "\"id\" is empty");
        scope.Register(id->get<std::string>(), &go, where);
    }
    if (const Json* active = Member(entry, "active", where, Json::value_t::boolean, "true or false"))
        go.SetActive(active->get<bool>());
    if (auto t = entry.find("transform"); t != entry.end()) ApplyTransform(go, *t, where);
}

void ContentBuilder::ApplyBody(GameObject& go, const Json& entry, BuildScope& scope,
                               const std::string& path) {
    const std::string where = scope.file + ": " + path;
    if (const Json* comps = Member(entry, "components", where, Json::value_t::array, "a list"))
        AddComponents(go, *comps, scope, path);
    if (const Json* children = Member(entry, "children", where, Json::value_t::array, "a list")) {
        auto paths = SiblingPaths(*children, path);
        Place under = [&go](std::unique_ptr<GameObject> child) { return go.AddChild(std::move(child)); };
        for (size_t i = 0; i < children->size(); ++i) Build((*children)[i], scope, paths[i], under);
    }
}

void ContentBuilder::AddComponents(GameObject& go, const Json& list, BuildScope& scope,
                                   const std::string& path) {
    const std::string objWhere = scope.file + ": " + path;
    // How many entries name each type, counted once: a message marks an entry with its position only when
    // its type is not alone. Entries are not checked yet, so a "type" that is no text is passed over here.
    std::unordered_map<std::string_view, size_t> typeCount;
    for (auto& e : list)
        if (auto t = e.is_object() ? e.find("type") : e.end(); t != e.end() && t->is_string())
            ++typeCount[t->get_ref<const std::string&>()];
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = objWhere + " component [" + std::to_string(i) + "]";
        if (!entry.is_object()) Throw(at, "expected an object, got " + JsonValues::Describe(entry));
        const Json* type = Member(entry, "type", at, Json::value_t::string, "a type name");
        if (!type) Throw(at, "missing \"type\"");
        const std::string typeName = type->get<std::string>();
        auto created = Registry::CreateComponent(typeName);
        if (!created) Throw(objWhere, "unknown component type \"" + typeName + "\"");
        const std::string where = objWhere + " component " + typeName +
                                  (typeCount[typeName] > 1 ? "[" + std::to_string(i) + "]" : "");
        // Attached before its fields are read, so a fault while reading leaves it owned by the
        // object, not destroyed while pending references may still point into it.
        Component* c = go.AddComponent(std::move(created));
        ReadEnabled(*c, entry, where);
        if (const Json* id = Member(entry, "id", where, Json::value_t::string, "a text")) {
            if (id->get_ref<const std::string&>().empty()) Throw(where, "\"id\" is empty");
            scope.Register(id->get<std::string>(), c, where);
        }
        ReadFields(*c, entry, where, scope, {"type", "id", "enabled"});
        built_.push_back(c);
    }
}

void ContentBuilder::ApplyOverrides(GameObject& root, const Json& overrides, BuildScope& scope,
                                    const std::string& path, const std::string& prefab) {
    const std::string where = scope.file + ": " + path;
    // Tracks components by address, not by key, because "Button" and "Button[0]", or two spellings
    // of a child path, reach the same one.
    std::vector<const Component*> done;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& childPath = it.key();
        GameObject* target = FindOverrideTarget(root, childPath, where);
        if (!target)
            Throw(where, "override \"" + childPath + "\": no such object in prefab \"" + prefab + "\"");
        const std::string targetPath = childPath.empty() ? path : path + "/" + childPath;
        const std::string at = scope.file + ": " + targetPath;
        if (!it->is_object()) Throw(at, "override expected an object, got " + JsonValues::Describe(*it));
        for (auto o = it->begin(); o != it->end(); ++o) {
            const std::string& key = o.key();
            if (key == "active") {
                if (!o->is_boolean())
                    Throw(at, "\"active\" expected true or false, got " + JsonValues::Describe(*o));
                target->SetActive(o->get<bool>());
                continue;
            }
            if (key == "transform") {
                ApplyTransform(*target, *o, at);
                continue;
            }
            // Any other key names a component of the target: "Type", or "Type[i]" for the i-th of that type.
            std::string typeName;
            int index;
            if (!SplitIndex(key, typeName, index)) Throw(at, "override: malformed component \"" + key + "\"");
            Component* found = nullptr;
            // Here the index counts only components of the named type, unlike the index of a
            // child. With Image, Button, Button, the key "Button[1]" skips Image uncounted, passes
            // the first Button at 0 and takes the second at 1. A key without an index yields -1,
            // which max turns into the first.
            int seen = 0;
            for (auto& c : target->components())
                if (c->TypeName() == typeName && seen++ == std::max(index, 0)) {
                    found = c.get();
                    break;
                }
            if (!found) Throw(at, "override: no component \"" + key + "\" in prefab \"" + prefab + "\"");
            // A component's fields are read once per file, so the addresses of pending references stay put.
            if (std::find(done.begin(), done.end(), found) != done.end())
                Throw(at, "override: component \"" + key + "\" is overridden twice");
            done.push_back(found);
            const std::string cw = at + " component " + key;
            if (!o->is_object()) Throw(cw, "override expected an object, got " + JsonValues::Describe(*o));
            ReadEnabled(*found, *o, cw);
            // References read here wait in the instance's scope, not the prefab's, so an override
            // names ids of the file that holds the instance.
            ReadFields(*found, *o, cw, scope, {"enabled"});
        }
    }
}

void ContentBuilder::FinishDeserialize() {
    // Taken out first, so a hook that builds more through this builder appends to an empty list
    // and not to the one being walked. A moved-from vector has unspecified contents, hence the
    // clear.
    auto built = std::move(built_);
    built_.clear();
    for (Component* c : built) c->OnDeserialized();
}

}  // namespace engine
