// The content loader: a scene and a prefab it may place ("Fuzz"), as two parts of one input split at a
// line of "=====". The shipped prefabs and assets lie beside them, so the shipped scenes and prefabs (the
// seeds) build as far as the mutations let them. Asset files are fuzz_content_assets' part: the asset
// index is read once here, as in the game.
#include <filesystem>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "fuzz/FuzzFolder.h"

namespace {
namespace fs = std::filesystem;

const std::string& ContentDir() {
    static const std::string dir = [] {
        const std::string to = fuzz::FuzzFolder::Path() + "/content";
        fs::create_directories(to);
        fs::copy(std::string(ESCAPE_SOURCE_DIR) + "/content/prefabs", to + "/prefabs",
                 fs::copy_options::recursive);
        engine::Assets::SetRoot(std::string(ESCAPE_SOURCE_DIR) + "/content/assets");
        return to;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    const std::string& dir = ContentDir();
    std::string_view scene = fuzz::FuzzFolder::Text(data, size), prefab;
    if (auto at = scene.find("\n=====\n"); at != std::string_view::npos) {
        prefab = scene.substr(at + 7);
        scene = scene.substr(0, at);
    }
    fuzz::FuzzFolder::Write("content/prefabs/Fuzz.json", prefab);
    std::string error;
    engine::SceneLoader::LoadText(scene, "Fuzz.json", "Fuzz", dir, {}, error);
    return 0;
}
