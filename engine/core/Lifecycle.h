#pragma once
#include <cstddef>

namespace engine {

class Component;
class GameObject;
class Object;

// The engine's bookkeeping of component lifecycles: who awaits Start, who updates, what dies at the
// end of the frame.
class Lifecycle {
public:
    static void Activate(Component* c);    // Awake once, then OnEnable if enabled
    static void Deactivate(Component* c);  // OnDisable if it was enabled
    static void QueueDestroy(Object* object);
    static void Release(Component* c);  // stop its routines and delayed calls; it is about to be deleted
    static void Forget(Component* c);   // a component is being deleted

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FlushDestroys();
    static void DestroyNow(GameObject* object);  // OnDisable, OnDestroy, delete

    static size_t LiveCount();
    static void Reset();
};

}  // namespace engine
