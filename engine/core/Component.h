#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

// A behaviour attached to a GameObject. The engine calls the lifecycle hooks exactly as documented in
// docs/architecture.md: Awake on first activation (then OnEnable at once), Start before the first Update,
// OnDisable/OnDestroy when disabled or destroyed at the end of the frame.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Lower numbers start and update first; most types keep 0.
    virtual int ExecutionOrder() const { return 0; }

    // Registered type name and serialised fields (see engine/content).
    virtual std::string_view TypeName() const { return "Component"; }
    virtual void VisitFields(FieldVisitor& /*v*/) {}
    // Fields are set; references resolved. Runs before Awake, also for objects that start inactive.
    virtual void OnDeserialized() {}

    // Routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by method name, in scaled time; they run while the host is inactive.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    // Dispatch of a delayed call; return false for an unknown name.
    virtual bool ReceiveInvoke(std::string_view /*method*/) { return false; }

    // Copy the serialised state into a fresh component of the same type (Instantiate).
    virtual Component* CloneInto(GameObject& target) const;

    template <class T>
    T* GetComponent() const;

    // Engine side: lifecycle state, read and written by GameObject and Lifecycle only.
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool pendingDestroy_ = false;
    bool queuedForStart_ = false;
    uint64_t sequence_ = 0;
    int liveOrder_ = 0;  // ExecutionOrder() when it went live; the destructor cannot ask the override

    // Which per-frame hooks the type may override. Both, unless the creator knew the type: then the frame
    // passes skip, without touching them, the many components that only draw or collide.
    enum FrameHook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };
    uint8_t frameHooks_ = kUpdateHook | kLateUpdateHook;
    template <class T>
    static constexpr uint8_t FrameHooksOf() {
        // Naming the hook through T finds Component's own only when no class in between declares one.
        uint8_t hooks = 0;
        if constexpr (!requires { { &T::Update } -> std::same_as<void (Component::*)()>; })
            hooks |= kUpdateHook;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; })
            hooks |= kLateUpdateHook;
        return hooks;
    }
    // For the creator of a component whose dynamic type is exactly T.
    template <class T>
    void NoteFrameHooks() { frameHooks_ = FrameHooksOf<T>(); }
};

// Destroy an object or component at the end of this frame.
void Destroy(Object* object);
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroy now, with OnDisable/OnDestroy (tests and scene replacement).
void DestroyImmediate(GameObject* object);

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
