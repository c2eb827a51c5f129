/*
 * Owns a group of actions and registers itself with InputActionSystem while enabled. Listeners may
 * delete the map during Update or Disable, so both watch life_ through a weak pointer.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionSystem.h"

namespace engine {

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)) {}

InputActionMap::~InputActionMap() {
    // The system keeps raw pointers, so an enabled map must leave its list before it is destroyed.
    if (enabled_) InputActionSystem::Remove(this);
}

InputAction* InputActionMap::AddAction(std::string name, InputActionType type) {
    // Actions are held by pointer, so the returned address stays valid as the vector grows.
    actions_.push_back(std::make_unique<InputAction>(this, std::move(name), type));
    return actions_.back().get();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (auto& a : actions_)
        if (a->name() == nameOrId || (!a->id.empty() && a->id == nameOrId)) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    if (enabled_) return;
    enabled_ = true;
    for (auto& a : actions_) a->ResetState();
    InputActionSystem::Add(this);
}

void InputActionMap::Disable() {
    if (!enabled_) return;
    // Cleared before any cancel is posted, so listeners see the map disabled and a nested Disable
    // returns at once.
    enabled_ = false;
    InputActionSystem::Remove(this);
    std::weak_ptr<int> alive = life_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->CancelIfInProgress();
        if (alive.expired()) return;
    }
}

bool InputActionMap::Update() {
    std::weak_ptr<int> alive = life_;
    // Rechecking enabled_ stops the remaining actions once a listener disables the map; the result
    // is still true because the map exists.
    for (size_t i = 0; i < actions_.size() && enabled_; ++i)
        if (!actions_[i]->Update() || alive.expired()) return false;
    return true;
}

}  // namespace engine
