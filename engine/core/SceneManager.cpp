/*
 * Keeps the loaded scenes and swaps them for new ones, built either on the calling thread or on a
 * worker. A synchronous load builds and replaces at once; an asynchronous one leaves a pending
 * entry that the worker fills and ProcessPending later joins and activates. Both end in
 * ReplaceScenes, which tears down the old scenes but leaves the survivors' scene, where
 * DontDestroyOnLoad moves objects. The shared SceneState has no lock, so a worker writes to its
 * own PendingLoad and operation instead.
 */
#include "engine/core/SceneManager.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"

namespace engine {

Event<Scene*> SceneManager::sceneLoaded;

namespace {
struct PendingLoad {
    std::shared_ptr<SceneLoadOperation> op;
    std::thread worker;
    // Publishes scene and error: the worker stores true after writing them, and the main thread
    // reads them after seeing true.
    std::atomic<bool> built{false};
    std::unique_ptr<Scene> scene;
    std::string error;
};

struct SceneState {
    SceneExists exists;
    SceneBuilder builder;
    std::unique_ptr<Scene> survivors;  // objects that outlive scene loads
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::vector<std::unique_ptr<PendingLoad>> pending;
};
// Never destroyed: at exit, deleting live scenes would run component teardown against the engine's other
// statics, which may be gone already, and a worker still building would make ~thread terminate.
SceneState& S() {
    static SceneState* s = new SceneState;
    return *s;
}

// Builders parse content; a throw must come back as a failed load, never cross a thread or the frame.
std::unique_ptr<Scene> RunBuilder(const SceneBuilder& builder, const std::string& name,
                                  const std::function<void(float)>& progress, std::string& error) {
    try {
        auto scene = builder(name, progress, error);
        // The scene pointer decides success, not the text; this gives the log a reason when the
        // builder left none.
        if (!scene && error.empty()) error = "the builder made no scene";
        return scene;
    } catch (const std::exception& ex) {
        error = ex.what();
    } catch (...) {
        error = "unknown error";
    }
    return nullptr;
}
const bool g_registered = (StaticReset::Register([] { SceneManager::Reset(); }), true);

Scene* Survivors() {
    if (!S().survivors) {
        S().survivors = std::make_unique<Scene>("DontDestroyOnLoad");
        // Made live while still empty, so objects moved in later arrive in a live scene.
        S().survivors->Activate();
    }
    return S().survivors.get();
}

void ReplaceScenes(std::unique_ptr<Scene> next) {
    // Moved to a local first: teardown hooks that ask for the active or loaded scenes no longer
    // find the ones being destroyed.
    auto old = std::move(S().scenes);
    S().scenes.clear();
    S().active = nullptr;
    for (auto& s : old) s->DestroyAllImmediate();
    old.clear();
    Scene* n = next.get();
    S().scenes.push_back(std::move(next));
    // Set before Activate so that an Awake can already reach its own scene through GetActiveScene.
    S().active = n;
    n->Activate();
    SceneManager::sceneLoaded.Post(n);
}
}  // namespace

void SceneManager::SetSource(SceneExists exists, SceneBuilder builder) {
    (void)g_registered;
    S().exists = std::move(exists);
    S().builder = std::move(builder);
}

bool SceneManager::Exists(const std::string& name) { return S().exists && S().exists(name); }

bool SceneManager::LoadScene(const std::string& name) {
    AssertMainThread("SceneManager::LoadScene");
    if (!Exists(name) || !S().builder) {
        Log::Error("scene '" + name + "' is not in the build");
        return false;
    }
    std::string error;
    // Built before anything is torn down, so a failed load leaves the current scenes as they were.
    auto scene = RunBuilder(S().builder, name, [](float) {}, error);
    if (!scene) {
        Log::Error("scene '" + name + "' failed to load: " + error);
        return false;
    }
    ReplaceScenes(std::move(scene));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    AssertMainThread("SceneManager::LoadSceneAsync");
    if (!Exists(name) || !S().builder) {
        Log::Error("scene '" + name + "' is not in the build");
        return nullptr;
    }
    auto p = std::make_unique<PendingLoad>();
    p->op = std::make_shared<SceneLoadOperation>();
    p->op->sceneName = name;
    // The worker keeps this raw pointer. It stays valid when the unique_ptr moves into the pending
    // list, and the entry must not be freed before the worker is joined.
    PendingLoad* raw = p.get();
    // Copied, so a later SetSource cannot change the builder under a running worker.
    SceneBuilder builder = S().builder;
    p->worker = std::thread([raw, builder, name] {
        std::string error;
        auto op = raw->op;
        // Progress is capped while building: a reported 0.5 passes through, 0.95 becomes 0.9. The
        // rest is left for activation.
        auto scene = RunBuilder(builder, name, [op](float f) { op->SetProgress(f < 0.9f ? f : 0.9f); }, error);
        raw->scene = std::move(scene);
        raw->error = std::move(error);
        if (raw->scene) op->SetProgress(0.9f);
        raw->built.store(true);
    });
    auto op = p->op;
    S().pending.push_back(std::move(p));
    return op;
}

bool SceneManager::IsLoading() { return !S().pending.empty(); }

bool SceneManager::WaitForPendingBuilds(double seconds) {
    // One deadline covers the whole list, not each load. Each entry's flag is tested before the
    // clock, so zero seconds still gives true when every build is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto& p : S().pending)
        while (!p->built.load()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    return true;
}

void SceneManager::ProcessPending() {
    auto& pend = S().pending;
    for (size_t i = 0; i < pend.size();) {
        PendingLoad& p = *pend[i];
        if (!p.built.load()) {
            ++i;
            continue;
        }
        // A load held back from activation comes through here again on later calls, when its
        // thread is already joined.
        if (p.worker.joinable()) p.worker.join();
        if (!p.scene) {
            Log::Error("scene '" + p.op->sceneName + "' failed to load: " + p.error);
            // A failed load completes even while allowSceneActivation is false, so its waiters are
            // not left hanging. The fields are set first so they are ready when Complete runs.
            p.op->failed = true;
            p.op->error = p.error;
            p.op->Complete();
            pend.erase(pend.begin() + static_cast<long>(i));
            continue;
        }
        if (!p.op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Take what is needed and erase the entry before replacing scenes: an Awake may start
        // another load and grow the pending list. The index stays put because the next entry has
        // slid into this slot. If two loads are ready in one call, the second replaces the first.
        auto op = p.op;
        auto scene = std::move(p.scene);
        pend.erase(pend.begin() + static_cast<long>(i));
        ReplaceScenes(std::move(scene));
        op->Complete();
    }
}

Scene* SceneManager::GetActiveScene() { return S().active; }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    if (S().survivors) out.push_back(S().survivors.get());
    for (auto& s : S().scenes) out.push_back(s.get());
    return out;
}

size_t SceneManager::LoadedSceneCount() { return (S().survivors ? 1 : 0) + S().scenes.size(); }

Scene* SceneManager::LoadedSceneAt(size_t index) {
    if (S().survivors) {
        if (index == 0) return S().survivors.get();
        // With survivors and two scenes there are three slots: index 2 becomes 1, the second
        // scene.
        --index;
    }
    return index < S().scenes.size() ? S().scenes[index].get() : nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    if (root->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + root->Path() + "'");
        return;
    }
    Scene* from = root->scene();
    Scene* to = Survivors();
    if (from == to) return;
    // A root without a scene is adopted from its raw pointer, so nothing else may own it.
    std::unique_ptr<GameObject> owned = from ? from->RemoveRoot(root) : std::unique_ptr<GameObject>(root);
    if (!owned) return;
    // Moving between two live scenes keeps the object active: no lifecycle hooks run.
    to->AddRoot(std::move(owned));
}

Scene* SceneManager::EmptyScene(const std::string& name) {
    ReplaceScenes(std::make_unique<Scene>(name));
    return S().active;
}

GameObject* SceneManager::CreateGameObject(const std::string& name) {
    AssertMainThread("SceneManager::CreateGameObject");
    if (!S().active) EmptyScene("Untitled");
    return S().active->AddRoot(std::make_unique<GameObject>(name));
}

GameObject* SceneManager::Find(std::string_view path) {
    // The survivors' scene comes first, so its objects win when paths are equal.
    for (Scene* s : LoadedScenes())
        if (GameObject* g = s->Find(path)) return g;
    return nullptr;
}

void SceneManager::Reset() {
    // Join before clearing: workers write through pointers to these entries, and destroying a
    // joinable thread terminates the program. This blocks until each running build ends.
    for (auto& p : S().pending)
        if (p->worker.joinable()) p->worker.join();
    S().pending.clear();
    // Scenes go through their destructor here, not DestroyAllImmediate, so the teardown is the
    // silent one.
    S().scenes.clear();
    S().survivors.reset();
    S().active = nullptr;
    sceneLoaded.Clear();
}

}  // namespace engine
