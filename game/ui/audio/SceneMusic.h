#pragma once
#include <string_view>

namespace game {

// What the music does when a scene starts: the chapters run the gameplay playlist, the end scene and the
// menu have their own tracks, every other scene keeps what plays.
enum class SceneMusic { Gameplay, TheEnd, MainMenu, Unchanged };

// By the scene's name, which is the name of its scene-loader value.
SceneMusic SceneMusicFor(std::string_view scene);

// The scene whose activation the scene loader last allowed ("Menu" before any load, or without a loader).
std::string_view CurrentSceneName();

}  // namespace game
