#include "engine/content/ContentMount.h"

#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace engine {

void MountContent(const std::string& contentDir) {
    Application::contentPath(contentDir);
    Assets::SetRoot(contentDir + "/assets");
    Assets::Index();
    // The folder is copied into both functions: the builder runs on the worker and must not read settings
    // the main thread may change meanwhile.
    SceneManager::SetSource(
        [contentDir](const std::string& name) {
            std::error_code ec;
            return SceneLoader::IsValidName(name) &&
                   std::filesystem::is_regular_file(SceneLoader::PathOf(contentDir, name), ec);
        },
        [contentDir](const std::string& name, const std::function<void(float)>& progress,
                     std::string& error) { return SceneLoader::Load(contentDir, name, progress, error); });
}

}  // namespace engine
