#pragma once
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// A deep copy of `original` and its subtree: names, active flags, local transforms, and every component
// through its registered type and serialised fields. References that point inside the copied subtree
// point at the copies; references outside keep their target. The copy goes under `parent`, or becomes a
// root of the active scene; its Awake runs when it first becomes active (at once under an active parent).
// Null, with a log line, when there is nothing to copy. Main thread only.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

// The same for the object of `original`; returns the copy's counterpart of `original`.
Component* InstantiateComponent(Component* original, Transform* parent = nullptr);

template <class C>
requires std::derived_from<C, Component> C* Instantiate(C* original, Transform* parent = nullptr) {
    return static_cast<C*>(InstantiateComponent(original, parent));
}

}  // namespace engine
