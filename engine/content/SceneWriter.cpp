/*
 * Turns live objects into scene JSON. A TreeWriter first notes each object and component that will
 * be written, then builds the entries, handing out ids as references come up, and finally walks
 * the tree again to put those ids into the entries. The last walk finds entries by index, so the
 * objects must not change between the two.
 */
#include "engine/content/SceneWriter.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/content/JsonFieldWriter.h"
#include "engine/content/JsonValues.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// One instance serves a whole document, because its id table is shared by all roots. Every Entry
// call has to come before the first AddIds call.
class TreeWriter {
  public:
    explicit TreeWriter(const std::vector<const GameObject*>& roots) {
        for (auto* r : roots) Collect(*r);
    }

    // Default values are left out, so an active object with an identity transform, no components
    // and no children becomes just {"name": ...}. The "components" and "children" lists keep the
    // order of the live ones and skip nothing; AddIds indexes into them on that basis.
    Json Entry(const GameObject& go) {
        Json e = Json::object();
        e["name"] = go.name();
        if (!go.activeSelf()) e["active"] = false;
        Json t = Json::object();
        const Transform& tr = go.transform();
        if (tr.localPosition() != Vector3{}) t["position"] = JsonValues::FromVec3(tr.localPosition());
        if (tr.localRotationZ() != 0) t["rotation"] = tr.localRotationZ();
        if (tr.localScale() != Vector3::one()) t["scale"] = JsonValues::FromVec3(tr.localScale());
        if (!t.empty()) e["transform"] = std::move(t);
        if (!go.components().empty()) {
            Json list = Json::array();
            for (auto& c : go.components()) list.push_back(ComponentEntry(*c));
            e["components"] = std::move(list);
        }
        if (!go.children().empty()) {
            Json list = Json::array();
            for (auto& c : go.children()) list.push_back(Entry(*c));
            e["children"] = std::move(list);
        }
        return e;
    }

    // Ids are known only once every reference is written: add them afterwards, after the name.
    void AddIds(const GameObject& go, Json& e) {
        if (auto it = ids_.find(&go); it != ids_.end()) e = WithId(e, it->second, "name");
        for (size_t i = 0; i < go.components().size(); ++i)
            if (auto it = ids_.find(go.components()[i].get()); it != ids_.end())
                e["components"][i] = WithId(e["components"][i], it->second, "type");
        for (size_t i = 0; i < go.children().size(); ++i) AddIds(*go.children()[i], e["children"][i]);
    }

  private:
    void Collect(const GameObject& go) {
        inside_.insert(&go);
        for (auto& c : go.components()) inside_.insert(c.get());
        for (auto& c : go.children()) Collect(*c);
    }

    Json ComponentEntry(Component& c) {
        // Each component gets a fresh writer, but all of them name references through this
        // object's shared id table.
        JsonFieldWriter writer([this](const Object* target) { return Name(target); });
        c.VisitFields(writer);
        Json e = Json::object();
        e["type"] = std::string(c.TypeName());
        if (!c.enabled()) e["enabled"] = false;
        // Fields go directly beside "type" and "enabled", not into a nested object.
        for (auto it = writer.result().begin(); it != writer.result().end(); ++it) e[it.key()] = it.value();
        return e;
    }

    // The number is the table's size after insertion, so the first target referenced becomes
    // "ref1" and the next new one "ref2". A target met again keeps its id.
    Json Name(const Object* target) {
        if (!inside_.count(target)) {
            Log::Warning("SceneWriter: a reference to '" + target->name() +
                         "' outside what is written is left out");
            return nullptr;
        }
        auto [it, added] = ids_.emplace(target, "");
        if (added) it->second = "ref" + std::to_string(ids_.size());
        return Json{{"ref", it->second}};
    }

    // Rebuilds the entry to add the id when the `after` key is reached. Without that key no id
    // would be added; entries made here carry "name" or "type".
    static Json WithId(const Json& e, const std::string& id, const char* after) {
        Json out = Json::object();
        for (auto it = e.begin(); it != e.end(); ++it) {
            out[it.key()] = it.value();
            if (it.key() == after) out["id"] = id;
        }
        return out;
    }

    // Both tables are keyed by Object pointer, so objects and components share them. The pointers
    // are not owned.
    std::unordered_set<const Object*> inside_;
    std::unordered_map<const Object*, std::string> ids_;
};
}  // namespace

Json SceneWriter::Write(const Scene& scene) {
    std::vector<const GameObject*> roots;
    for (auto& r : scene.roots()) roots.push_back(r.get());
    TreeWriter w(roots);
    Json list = Json::array();
    for (auto* r : roots) list.push_back(w.Entry(*r));
    // A separate loop, since a reference in the last root can give the first root an id.
    for (size_t i = 0; i < roots.size(); ++i) w.AddIds(*roots[i], list[i]);
    return Json{{"objects", std::move(list)}};
}

Json SceneWriter::WriteTree(const GameObject& root) {
    TreeWriter w({&root});
    Json e = w.Entry(root);
    w.AddIds(root, e);
    return e;
}

}  // namespace engine
