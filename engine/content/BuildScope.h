#pragma once
#include <string>
#include <unordered_map>

#include "engine/content/ContentError.h"
#include "engine/content/PendingRefs.h"

namespace engine {

// The ids of one file being built (a scene, or one instance of a prefab) and the references waiting for
// them. Ids are unique within their file; a prefab instance with an id exports its inner ids as
// "<instance id>/<inner id>".
struct BuildScope {
    std::string file;  // as messages name it: "Menu.json", "prefabs/HotSpot.json"
    std::unordered_map<std::string, Object*> ids;
    PendingRefs pending;

    void Register(const std::string& id, Object* target, const std::string& where) {
        if (!ids.emplace(id, target).second) throw ContentError(where + ": duplicate id \"" + id + "\"");
    }
    void ResolveAll() {
        pending.Resolve([this](const std::string& id) -> Object* {
            auto it = ids.find(id);
            return it == ids.end() ? nullptr : it->second;
        });
    }
};

}  // namespace engine
