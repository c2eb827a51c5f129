#pragma once
#include <string>

namespace engine {

// Points the engine at a content folder: Application::contentPath, the data assets of <dir>/assets, and
// the scene source, so SceneManager::LoadScene("Menu") and LoadSceneAsync("Menu") read
// <dir>/scenes/Menu.json. A scene exists when its file does.
//
// Scenes are built on the loading worker. Component constructors, VisitFields and OnDeserialized run
// there too, so they must only touch the component itself: no engine state, no other objects, no
// events; that belongs in Awake.
void MountContent(const std::string& contentDir);

}  // namespace engine
