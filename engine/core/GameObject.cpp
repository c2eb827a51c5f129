#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string n) : transform_(this) { name(std::move(n)); }

GameObject::~GameObject() {
    // Children first, then our components, so nothing outlives what it points at. Routine frames and
    // delayed calls go while their hosts are still whole: a frame's locals may touch the host.
    children_.clear();
    for (auto& c : components_) Lifecycle::Release(c.get());
    components_.clear();
    Transform::NoteStructureChange();
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

bool GameObject::IsPending(const Component* c) { return c->pendingDestroy_; }

bool GameObject::ParentActive() const {
    if (parent_) return parent_->activeInHierarchy_;
    return scene_ && scene_->isLive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool want = activeSelf_ && ParentActive();
    if (want != activeInHierarchy_) SetActiveInHierarchy(want);
}

void GameObject::SetActiveInHierarchy(bool value) {
    auto life = Life();
    activeInHierarchy_ = value;
    Transform::NoteStructureChange();
    if (value) {
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Lifecycle::Activate(components_[i].get());
            if (life.expired()) return;
        }
    } else {
        for (size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            RoutineScheduler::StopAll(c);  // routines stop with their host's object
            Lifecycle::Deactivate(c);
            if (life.expired()) return;
        }
    }
    if (activeInHierarchy_ != value) return;  // a hook changed it again and already cascaded
    // Hooks may move or delete children (an Awake that reparents itself): walk a snapshot and skip those
    // that left, which their move has refreshed already.
    std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> kids;
    kids.reserve(children_.size());
    for (auto& child : children_) kids.emplace_back(child.get(), child->Life());
    for (auto& [child, childLife] : kids) {
        if (childLife.expired() || child->parent_ != this) continue;
        child->RefreshActive();
        if (life.expired()) return;
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    if (pendingDestroy_) c->pendingDestroy_ = true;
    components_.push_back(std::move(component));
    Transform::NoteStructureChange();
    if (activeInHierarchy_) Lifecycle::Activate(c);
    return c;
}

void GameObject::MarkPendingDestroy() {
    pendingDestroy_ = true;
    for (auto& c : components_) c->pendingDestroy_ = true;
    for (auto& child : children_) child->MarkPendingDestroy();
    Transform::NoteStructureChange();
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& child : children_) child->MarkDestroying();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            owned->transform_.Touch();
            Transform::NoteStructureChange();
            return owned;
        }
    return nullptr;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* c = child.get();
    c->parent_ = this;
    c->scene_ = nullptr;
    children_.push_back(std::move(child));
    c->transform_.Touch();
    Transform::NoteStructureChange();
    c->RefreshActive();
    return c;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Warning("SetParent: '" + name() + "' cannot become a child of its own descendant");
            return;
        }
    Vector3 worldPos = transform_.position();
    float worldRot = transform_.rotationZ();
    Vector3 worldScale = transform_.lossyScale();
    // A root stays in its scene; a child taken out of an object that is in no scene joins the active one,
    // so that something owns it.
    Scene* sc = scene();
    if (!sc && !newParent) sc = SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene_) {
        self = scene_->RemoveRoot(this);
    } else {
        self.reset(this);  // a free object: adopting it takes ownership
    }
    if (worldPositionStays) {
        // Detached, local is world: set the new local placement before any hook of the move can see it.
        const Transform* pt = newParent ? &newParent->transform_ : nullptr;
        Vector3 parentScale = pt ? pt->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localPosition(pt ? pt->InverseTransformPoint(worldPos) : worldPos);
        transform_.localRotationZ(pt ? worldRot - pt->rotationZ() : worldRot);
        transform_.localScale(
            {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
    }
    if (newParent) {
        newParent->AddChild(std::move(self));
    } else if (sc) {
        sc->AddRoot(std::move(self));
    } else {
        self.release();  // no scene at all: it stays free and its caller owns it
        RefreshActive();
    }
    transform_.Touch();
    Transform::NoteStructureChange();
}

void GameObject::AttachToScene(Scene* s) {
    scene_ = s;
    transform_.Touch();
    Transform::NoteStructureChange();
    RefreshActive();
}

std::string GameObject::Path() const {
    if (!parent_) return name();
    return parent_->Path() + "/" + name();
}

}  // namespace engine
