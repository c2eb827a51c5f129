#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/content/Json.h"

namespace engine {

// The prefab files of one content folder (prefabs/<Name>.json, each a single object entry), read once per
// build.
class PrefabLibrary {
  public:
    explicit PrefabLibrary(std::string contentDir) : dir_(std::move(contentDir)) {}

    // The root entry of the prefab, or null when there is no such file. A malformed file throws ContentError.
    const Json* Find(const std::string& name);
    static std::string Label(std::string_view name) { return "prefabs/" + std::string(name) + ".json"; }

  private:
    std::string dir_;
    std::map<std::string, Json, std::less<>> cache_;
};

}  // namespace engine
