#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// References read from content, set once every object they may name exists. The field addresses held
// here stay valid because nothing resizes a component's fields between reading and resolving.
class PendingRefs {
  public:
    // Finds what an id names: a GameObject or a Component, or null when the id is unknown.
    using Resolver = std::function<Object*(const std::string& id)>;

    void AddObject(std::string id, std::string where, Ref<GameObject>* ref);
    void AddComponent(std::string id, std::string where, std::string wantType,
                      std::function<bool(Component*)> set);

    // Sets every reference, or throws ContentError naming the first that cannot be set. Clears the list.
    void Resolve(const Resolver& resolve);
    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        std::string id;
        std::string where;  // "<file>: <object path> component <Type> field \"<name>\""
        Ref<GameObject>* objectRef = nullptr;
        std::string wantType;
        std::function<bool(Component*)> setComponent;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
