#include "engine/content/PrefabLibrary.h"

#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneLoader.h"

namespace engine {

const Json* PrefabLibrary::Find(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    // A prefab name comes from content: never let it reach outside the prefab folder.
    if (!SceneLoader::IsValidName(name)) return nullptr;
    std::string path = dir_ + "/prefabs/" + name + ".json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    Json j;
    std::string error;
    if (!JsonFile::Read(path, Label(name), j, error)) throw ContentError(error);
    return &cache_.emplace(name, std::move(j)).first->second;
}

}  // namespace engine
