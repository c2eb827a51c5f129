#include "game/ui/audio/SceneMusic.h"

#include <string>

#include "engine/content/EnumInfo.h"
#if __has_include("game/flow/TheSceneManager.h")
#include "game/flow/TheSceneManager.h"
#define GAME_AUDIO_HAS_SCENE_LOADER 1
#endif

namespace game {

SceneMusic SceneMusicFor(std::string_view scene) {
    if (scene == "Chapter1" || scene == "Chapter2" || scene == "Chapter3") return SceneMusic::Gameplay;
    if (scene == "TheEnd") return SceneMusic::TheEnd;
    if (scene == "Menu") return SceneMusic::MainMenu;
    return SceneMusic::Unchanged;
}

std::string_view CurrentSceneName() {
#ifdef GAME_AUDIO_HAS_SCENE_LOADER
    if (TheSceneManager* loader = TheSceneManager::GetInstance()) {
        const std::string* name =
            engine::EnumInfoOf<TheSceneManager::SCENE>().NameOf(static_cast<int>(loader->eCurrentScene));
        if (name) return *name;
    }
#endif
    return "Menu";
}

}  // namespace game
