#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Slot {
    Component* c;
    uint64_t sequence;
};
// The live components of one execution order that override Update, and those that override LateUpdate,
// each in the order they went live. Components that override neither (most renderers and colliders) are
// in neither list: a frame pass never visits them.
struct Hooked {
    std::vector<Slot> update, lateUpdate;
};
struct LifecycleState {
    // By execution order. Removed ones are nulled and squeezed out after each pass, so iteration never
    // sees a shifting vector.
    std::map<int, Hooked> live;
    std::vector<Component*> startQueue;
    std::vector<Component*> startBatch;  // the batch RunStarts is working through
    std::vector<std::pair<Object*, std::weak_ptr<const void>>> destroyQueue;
    uint64_t sequence = 0;
    size_t liveCount = 0;
    uint64_t resetAt = 0;  // the sequence at the last reset: components live before it are not counted
    bool dirty = false;
};
// Never destroyed, like the scenes whose components it lists.
LifecycleState& S() {
    static LifecycleState* s = new LifecycleState;
    return *s;
}
const bool g_registered = (StaticReset::Register([] { Lifecycle::Reset(); }), true);

void AddLive(Component* c) {
    c->sequence_ = ++S().sequence;
    c->liveOrder_ = c->ExecutionOrder();
    const uint8_t hooks = c->frameHooks_;
    if (hooks & (Component::kUpdateHook | Component::kLateUpdateHook)) {
        Hooked& h = S().live[c->liveOrder_];
        if (hooks & Component::kUpdateHook) h.update.push_back({c, c->sequence_});
        if (hooks & Component::kLateUpdateHook) h.lateUpdate.push_back({c, c->sequence_});
    }
    ++S().liveCount;
}

void Strike(std::vector<Slot>& v, const Component* c) {
    for (auto& slot : v)
        if (slot.c == c) {
            slot.c = nullptr;
            S().dirty = true;
            return;
        }
}

// Only for a component that is live_.
void RemoveLive(Component* c) {
    if (c->sequence_ > S().resetAt) --S().liveCount;
    auto it = S().live.find(c->liveOrder_);
    if (it == S().live.end()) return;
    Strike(it->second.update, c);
    Strike(it->second.lateUpdate, c);
}

void Squeeze() {
    if (!S().dirty) return;
    auto gone = [](const Slot& s) { return s.c == nullptr; };
    for (auto& [order, h] : S().live) {
        std::erase_if(h.update, gone);
        std::erase_if(h.lateUpdate, gone);
    }
    S().dirty = false;
}

bool CanRun(const Component* c) {
    return c->live_ && !c->pendingDestroy_;
}
}  // namespace

void Lifecycle::Activate(Component* c) {
    (void)g_registered;
    // An object already in its teardown wakes nothing more. One merely marked for destruction (a singleton's
    // duplicate that destroys itself in Awake) finishes its activation: every component gets Awake and
    // OnEnable, and the destroy at the end of the frame takes all of them down again.
    if (c->owner_ && c->owner_->isDestroying()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    GameObject* go = c->owner_;
    if (!c->enabled_ || c->live_ || !go || !go->activeInHierarchy() || go->isDestroying()) return;
    c->live_ = true;
    Transform::NoteStructureChange();
    AddLive(c);
    if (!c->started_ && !c->queuedForStart_) {
        c->queuedForStart_ = true;
        S().startQueue.push_back(c);
    }
    c->OnEnable();
}

void Lifecycle::Deactivate(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    Transform::NoteStructureChange();
    RemoveLive(c);
    c->OnDisable();
}

void Lifecycle::QueueDestroy(Object* object) {
    S().destroyQueue.emplace_back(object, object->Life());
}

void Lifecycle::Release(Component* c) {
    RoutineScheduler::StopAll(c);
    Invoker::CancelAll(c);
}

void Lifecycle::Forget(Component* c) {
    if (c->live_) {
        c->live_ = false;
        Transform::NoteStructureChange();
        RemoveLive(c);
    }
    if (c->queuedForStart_) {
        std::replace(S().startQueue.begin(), S().startQueue.end(), c, static_cast<Component*>(nullptr));
        std::replace(S().startBatch.begin(), S().startBatch.end(), c, static_cast<Component*>(nullptr));
    }
    RoutineScheduler::StopAll(c);
    Invoker::CancelAll(c);
}

void Lifecycle::RunStarts() {
    // Components enabled by a Start still start in this pass, before their first Update. The batch lives
    // in the state so that a component deleted by an earlier Start is struck from it.
    auto& batch = S().startBatch;
    for (int guard = 0; guard < 64 && !S().startQueue.empty(); ++guard) {
        batch.swap(S().startQueue);
        S().startQueue.clear();
        std::erase(batch, nullptr);
        std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
        for (size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (!c) continue;
            c->queuedForStart_ = false;
            if (!CanRun(c) || c->started_) continue;
            c->started_ = true;
            c->Start();
        }
        batch.clear();
    }
}

void Lifecycle::RunUpdates() {
    for (auto& [order, h] : S().live) {
        auto& v = h.update;
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = v[i].c;
            if (c && c->started_ && CanRun(c)) c->Update();
        }
    }
    Squeeze();
}

void Lifecycle::RunLateUpdates() {
    for (auto& [order, h] : S().live) {
        auto& v = h.lateUpdate;
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = v[i].c;
            if (c && c->started_ && CanRun(c)) c->LateUpdate();
        }
    }
    Squeeze();
}

namespace {
void DisableTree(GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) Lifecycle::Deactivate(go->components()[i].get());
    for (size_t i = 0; i < go->children().size(); ++i) DisableTree(go->children()[i].get());
}
void DestroyCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->awoken_) c->OnDestroy();
    }
    for (size_t i = 0; i < go->children().size(); ++i) DestroyCallbacks(go->children()[i].get());
}
void MarkPending(GameObject* go) {
    go->MarkPendingDestroy();
}
}  // namespace

void Lifecycle::DestroyNow(GameObject* go) {
    if (go->isDestroying()) return;  // a hook of its own teardown destroyed it again: OnDestroy runs once
    auto life = go->Life();
    MarkPending(go);
    go->MarkDestroying();
    DisableTree(go);
    if (life.expired()) return;
    DestroyCallbacks(go);
    if (life.expired()) return;
    if (GameObject* parent = go->parent()) {
        auto owned = parent->DetachChild(go);
        owned.reset();
    } else if (Scene* scene = go->scene()) {
        auto owned = scene->RemoveRoot(go);
        owned.reset();
    } else {
        delete go;  // a free object made with new and never attached
    }
}

void Lifecycle::FlushDestroys() {
    for (int guard = 0; guard < 64 && !S().destroyQueue.empty(); ++guard) {
        auto batch = std::move(S().destroyQueue);
        S().destroyQueue.clear();
        for (auto& [obj, life] : batch) {
            if (life.expired()) continue;  // went with its parent
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                Deactivate(c);
                if (life.expired()) continue;
                if (c->awoken_) c->OnDestroy();
                if (life.expired()) continue;
                Release(c);
                GameObject* owner = c->gameObject();
                if (!owner) continue;  // never attached: nobody owns it here
                auto& comps = const_cast<std::vector<std::unique_ptr<Component>>&>(owner->components());
                for (auto it = comps.begin(); it != comps.end(); ++it)
                    if (it->get() == c) {
                        auto owned = std::move(*it);
                        comps.erase(it);
                        Transform::NoteStructureChange();
                        break;
                    }
            }
        }
    }
}

size_t Lifecycle::LiveCount() {
    return S().liveCount;
}

void Lifecycle::Reset() {
    S().live.clear();
    S().startQueue.clear();
    S().startBatch.clear();
    S().destroyQueue.clear();
    S().liveCount = 0;
    S().resetAt = S().sequence;
    S().dirty = false;
}

void Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) return Destroy(go);
    if (auto* c = dynamic_cast<Component*>(object)) return Destroy(c);
}

void Destroy(GameObject* object) {
    if (!object || object->isPendingDestroy()) return;
    MarkPending(object);
    Lifecycle::QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    Transform::NoteStructureChange();
    Lifecycle::QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(object);
}

}  // namespace engine
