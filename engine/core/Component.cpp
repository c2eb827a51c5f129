/*
 * Forwards a component's requests to the static services that keep the lists behind them:
 * Lifecycle, RoutineScheduler and Invoker.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Component::Component() = default;

Component::~Component() { Lifecycle::Forget(this); }

// Needs an owner: owner_ stays null until GameObject::AddComponent sets it, so a component's
// constructor must not call this.
Transform& Component::transform() const { return owner_->transform(); }

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // With no active owner only the flag changes; GameObject::SetActiveInHierarchy calls Activate
    // on the component once the object becomes active.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (value)
        Lifecycle::Activate(this);
    else
        Lifecycle::Deactivate(this);
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Component::Invoke(std::string_view method, float delay) { Invoker::Schedule(this, method, delay, 0); }
void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    // Invoker takes a period of 0 or less as a single call, so such a period is raised to 0.0001
    // and still repeats, at most once per frame.
    Invoker::Schedule(this, method, delay, period > 0 ? period : 0.0001f);
}
void Component::CancelInvoke(std::string_view method) { Invoker::Cancel(this, method); }
void Component::CancelInvoke() { Invoker::CancelAll(this); }
bool Component::IsInvoking(std::string_view method) const { return Invoker::IsInvoking(this, method); }

Component* Component::CloneInto(GameObject& /*target*/) const {
    Log::Error("Instantiate: component type '" + std::string(TypeName()) + "' cannot be copied");
    return nullptr;
}

}  // namespace engine
