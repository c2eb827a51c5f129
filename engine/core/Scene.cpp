#include "engine/core/Scene.h"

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
            auto owned = std::move(*it);
            roots_.erase(it);
            owned->scene_ = nullptr;
            return owned;
        }
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name() == rootName) {
            if (slash == std::string_view::npos) return r.get();
            Transform* t = r->transform().Find(path.substr(slash + 1));
            if (t) return t->gameObject();
        }
    return nullptr;
}

void Scene::Activate() {
    if (live_) return;
    live_ = true;
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActive();
}

void Scene::DestroyAllImmediate() {
    // Snapshot the roots: OnDestroy may move or destroy others.
    std::vector<std::weak_ptr<const void>> lives;
    std::vector<GameObject*> raw;
    for (auto& r : roots_) {
        lives.push_back(r->Life());
        raw.push_back(r.get());
    }
    for (size_t i = 0; i < raw.size(); ++i)
        if (!lives[i].expired() && raw[i]->scene() == this) Lifecycle::DestroyNow(raw[i]);
    live_ = false;
}

}  // namespace engine
