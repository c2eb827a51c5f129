#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Attaching to an active object runs Awake and OnEnable at once.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        component->template NoteFrameHooks<T>();
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPending(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPending(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Exact-type test, for code that must not match derived types.
    // (C stays a template parameter: Component is incomplete here.)
    template <class T, class C = Component>
    static bool IsExactly(const C* c) {
        return c && typeid(*c) == typeid(T);
    }

    // Hierarchy (Transform forwards here).
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object (and its subtree) under newParent, or to the root of its scene. A free object (in
    // no scene, made with new) is adopted: its new parent or scene owns it from then on. With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    GameObject* AddChild(std::unique_ptr<GameObject> child);  // as last sibling
    std::string Path() const;                                  // names from the scene root joined by '/'

    // Engine side.
    void AttachToScene(Scene* scene);  // roots only; children follow
    void RefreshActive();              // recompute activeInHierarchy and run the hooks of a real change

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    static bool IsPending(const Component* c);
    bool ParentActive() const;
    void SetActiveInHierarchy(bool value);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

public:
    // Engine side.
    void MarkPendingDestroy();
    void MarkDestroying();  // this subtree's teardown hooks are running
    bool isDestroying() const { return destroying_; }

private:
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children read their root's
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;  // its OnDisable/OnDestroy are running: a second destroy is a no-op
};

}  // namespace engine
