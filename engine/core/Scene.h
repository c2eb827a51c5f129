#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: ordered root objects. Objects are built while the scene is not live and wake up
// (Awake, OnEnable) when it is activated.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLive() const { return live_; }

    GameObject* AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* root);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int RootIndex(const GameObject* root) const;     // -1 when it is not a root of this scene
    void SetRootIndex(GameObject* root, int index);  // clamped to the roots
    GameObject* Find(std::string_view path) const;  // root name, then child names, joined by '/'

    void Activate();             // makes the scene live; roots wake in order
    void DestroyAllImmediate();  // OnDisable and OnDestroy of everything, then delete

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool live_ = false;
};

}  // namespace engine
