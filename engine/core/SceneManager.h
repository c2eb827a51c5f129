#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene load in progress. Holds at 0.9 while allowSceneActivation is false.
class SceneLoadOperation : public AsyncOperation {
public:
    std::string sceneName;
    bool failed = false;
    std::string error;
};

// Builds a scene by name; runs on a worker thread. Returns null and sets error on failure.
using SceneBuilder =
    std::function<std::unique_ptr<Scene>(const std::string& name, const std::function<void(float)>& progress,
                                         std::string& error)>;
using SceneExists = std::function<bool(const std::string& name)>;

class SceneManager {
public:
    static void SetSource(SceneExists exists, SceneBuilder builder);
    static bool Exists(const std::string& name);

    // Replaces every scene but the survivors with the named one, now. False (and a log line) on failure.
    static bool LoadScene(const std::string& name);
    // Reads and builds on a worker; activation happens at the start of a step once allowed.
    // Unknown names are refused up front: null and a log line.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    static bool IsLoading();
    // Blocks until every pending load has been built by its worker (it may still wait for activation), at
    // most `seconds`; false when one is still building then. The headless backend calls it before each
    // step, so a scripted run activates its loads on the same frames every time.
    static bool WaitForPendingBuilds(double seconds);

    static Scene* GetActiveScene();
    static std::vector<Scene*> LoadedScenes();  // survivors' scene first, then load order
    // The same list without building a vector, for per-frame walks.
    static size_t LoadedSceneCount();
    static Scene* LoadedSceneAt(size_t index);  // null out of range
    static void DontDestroyOnLoad(GameObject* root);
    static Scene* EmptyScene(const std::string& name);  // a live, empty active scene (tests, tools)

    // A new root object in the active scene.
    static GameObject* CreateGameObject(const std::string& name);
    static GameObject* Find(std::string_view path);  // path from any loaded scene's root

    template <class T>
    static T* FindFirstActive() {
        for (Scene* s : LoadedScenes())
            for (auto& r : s->roots())
                if (auto* t = r->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes())
            for (auto& r : s->roots())
                for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    static Event<Scene*> sceneLoaded;

    // Engine side.
    static void ProcessPending();  // step 2
    static void Reset();
};

}  // namespace engine
