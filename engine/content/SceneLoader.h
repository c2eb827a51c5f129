#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Json.h"
#include "engine/core/Scene.h"

namespace engine {

// Reads scene files (content/scenes/<Name>.json) into scenes that are not live yet: objects and
// components exist with their fields and references set and OnDeserialized run, but no Awake. On any
// fault nothing is returned and `error` holds one message naming the file, the object path and the field.
//
// Runs on the scene-loading worker: it touches only the new objects, the registry and the assets.
class SceneLoader {
  public:
    using Progress = std::function<void(float)>;

    static std::unique_ptr<Scene> Load(const std::string& contentDir, const std::string& sceneName,
                                       const Progress& progress, std::string& error);
    // The same from text; `label` names the file in messages (tests, tools). Prefabs come from contentDir.
    static std::unique_ptr<Scene> LoadText(std::string_view text, const std::string& label,
                                           const std::string& sceneName, const std::string& contentDir,
                                           const Progress& progress, std::string& error);

    static std::string PathOf(const std::string& contentDir, const std::string& sceneName);
    // Scene and prefab names are plain file names: not empty, no path separators, no "..".
    static bool IsValidName(std::string_view name);

  private:
    static std::unique_ptr<Scene> BuildScene(const Json& doc, const std::string& label,
                                             const std::string& sceneName, const std::string& contentDir,
                                             const Progress& progress, std::string& error);
};

}  // namespace engine
