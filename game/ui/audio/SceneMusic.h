#pragma once
#include "game/flow/TheSceneManager.h"

namespace game {

// What the music does when a scene starts: the chapters with rooms run the gameplay playlist, the end
// scene and the menu have their own tracks, every other scene keeps what plays.
enum class SceneMusic { Gameplay, TheEnd, MainMenu, Unchanged };

SceneMusic SceneMusicFor(TheSceneManager::SCENE scene);

// The scene whose activation the scene loader last allowed; without a loader, the loader's own first value.
TheSceneManager::SCENE CurrentScene();

}  // namespace game
