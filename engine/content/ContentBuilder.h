#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/BuildScope.h"
#include "engine/content/Json.h"
#include "engine/content/PrefabLibrary.h"
#include "engine/core/GameObject.h"

namespace engine {

// Builds object entries of scene and prefab files into object trees that are not live, so no lifecycle
// hook runs. Any fault throws ContentError. Every object is placed (given to its parent or to the
// caller) as soon as it exists, so after a fault everything built is owned by the caller's roots and can
// be deleted where it is safe to.
//
// Object paths in messages are names from the file's root joined by "/"; a name shared by siblings gets
// its position in the parent's list: "Canvas/Button[2]".
class ContentBuilder {
  public:
    explicit ContentBuilder(std::string contentDir) : prefabs_(std::move(contentDir)) {}

    // Takes a new root object and returns it, placed.
    using Place = std::function<GameObject*(std::unique_ptr<GameObject>)>;

    // One entry and its subtree. Ids go into `scope`; references wait in scope.pending.
    GameObject* Build(const Json& entry, BuildScope& scope, const std::string& path, const Place& place);
    // The paths of a list of sibling entries under `parentPath`.
    std::vector<std::string> SiblingPaths(const Json& entries, const std::string& parentPath);

    // OnDeserialized of every component built, in build order; once all references are set.
    void FinishDeserialize();

  private:
    GameObject* BuildPlain(const Json& entry, BuildScope& scope, const std::string& path, const Place& place);
    GameObject* BuildInstance(const Json& entry, BuildScope& scope, const std::string& path,
                              const Place& place);
    void ApplyHeader(GameObject& go, const Json& entry, BuildScope& scope, const std::string& path);
    void ApplyBody(GameObject& go, const Json& entry, BuildScope& scope, const std::string& path);
    void AddComponents(GameObject& go, const Json& list, BuildScope& scope, const std::string& path);
    void ApplyOverrides(GameObject& root, const Json& overrides, BuildScope& scope, const std::string& path,
                        const std::string& prefab);
    std::string EntryName(const Json& entry);

    PrefabLibrary prefabs_;
    std::vector<Component*> built_;
    std::vector<std::string>
        instancing_;  // prefabs being built, innermost last: a prefab may not hold itself
    int depth_ = 0;   // of the object being built, counted through prefab instances
};

}  // namespace engine
