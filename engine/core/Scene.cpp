/*
 * Holds a scene's ordered root objects and runs them through waking and teardown. AddRoot and
 * RemoveRoot pass ownership in and out through unique_ptr, so a root can move between scenes
 * without being deleted. Activate and DestroyAllImmediate call out to component code that can
 * change the root list, so both walk a snapshot with life tokens.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Silent teardown: Lifecycle forgets each component as it is deleted.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject* r = root.get();
    roots_.push_back(std::move(root));
    r->AttachToScene(this);
    return r;
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == root) {
            // Moved out before the erase, so erasing drops an empty pointer and the object lives
            // on in the caller's hands.
            auto owned = std::move(*it);
            roots_.erase(it);
            owned->scene_ = nullptr;
            return owned;
        }
    return nullptr;
}

int Scene::RootIndex(const GameObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

void Scene::SetRootIndex(GameObject* root, int index) {
    int cur = RootIndex(root);
    if (cur < 0) return;
    // The bound is also the list's size after the erase below, so the insert position is valid.
    // Moving A to 2 in A B C D gives B C D, then B C A D.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()) - 1);
    auto owned = std::move(roots_[cur]);
    roots_.erase(roots_.begin() + cur);
    roots_.insert(roots_.begin() + index, std::move(owned));
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name() == rootName) {
            if (slash == std::string_view::npos) return r.get();
            // A miss below this root does not end the search: a later root of the same name may
            // hold the path.
            Transform* t = r->transform().Find(path.substr(slash + 1));
            if (t) return t->gameObject();
        }
    return nullptr;
}

void Scene::Activate() {
    if (live_) return;
    live_ = true;
    // An Awake may move its root away (DontDestroyOnLoad) or destroy another: walk a snapshot.
    std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> snapshot;
    snapshot.reserve(roots_.size());
    for (auto& r : roots_) snapshot.emplace_back(r.get(), r->Life());
    for (auto& [root, life] : snapshot)
        if (!life.expired() && RootIndex(root) >= 0) root->RefreshActive();
}

void Scene::DestroyAllImmediate() {
    // Snapshot the roots: OnDestroy may move or destroy others.
    std::vector<std::weak_ptr<const void>> lives;
    std::vector<GameObject*> raw;
    for (auto& r : roots_) {
        lives.push_back(r->Life());
        raw.push_back(r.get());
    }
    // Expiry is tested first because raw[i] dangles once its object is gone; roots that moved to
    // another scene are left alone.
    for (size_t i = 0; i < raw.size(); ++i)
        if (!lives[i].expired() && raw[i]->scene() == this) Lifecycle::DestroyNow(raw[i]);
    live_ = false;
}

}  // namespace engine
