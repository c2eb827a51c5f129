/*
 * Turns the current scene into the music choice that the audio manager acts on when a scene
 * starts.
 */
#include "game/ui/audio/SceneMusic.h"

namespace game {

SceneMusic SceneMusicFor(TheSceneManager::SCENE scene) {
    using SCENE = TheSceneManager::SCENE;
    switch (scene) {
        case SCENE::Chapter1:
        case SCENE::Chapter2:
        case SCENE::Chapter3:
            return SceneMusic::Gameplay;
        case SCENE::TheEnd:
            return SceneMusic::TheEnd;
        case SCENE::Menu:
            return SceneMusic::MainMenu;
        default:
            return SceneMusic::Unchanged;
    }
}

TheSceneManager::SCENE CurrentScene() {
    TheSceneManager* loader = TheSceneManager::GetInstance();
    // Without a loader the answer is Menu, which SceneMusicFor turns into the main menu track.
    return loader ? loader->eCurrentScene : TheSceneManager::SCENE::Menu;
}

}  // namespace game
