/*
 * Turns control readings into started, performed and canceled events for one action.
 * ResolveBindings maps binding paths to control kinds; Update then reads those controls, compares
 * the result with the stored reading and posts what the action type calls for. A listener may
 * delete the owning map and this action with it, so Update checks the map's life token after each
 * post.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Log.h"
#include "engine/input/InputActionMap.h"

namespace engine {

InputAction::InputAction(InputActionMap* map, std::string name, InputActionType type)
    : map_(map), name_(std::move(name)), type_(type) {}

bool InputAction::enabled() const {
    return map_ && map_->enabled();
}

InputActionPhase InputAction::phase() const {
    // The order of the tests matters: a disabled map hides leftover flags, and a cancel must be
    // seen before Waiting because inProgress_ is already false by then.
    if (!enabled()) return InputActionPhase::Disabled;
    if (canceledThisStep_) return InputActionPhase::Canceled;
    if (inProgress_)
        return type_ == InputActionType::PassThrough ? InputActionPhase::Performed
                                                     : InputActionPhase::Started;
    return InputActionPhase::Waiting;
}

void InputAction::ResolveBindings() {
    // Cleared first so that a repeated call does not double the list. Binding order is kept, and
    // ReadControls favors the earlier control.
    controls_.clear();
    for (const InputBinding& b : bindings) {
        InputControls::Kind kind = InputControls::KindOf(b.path);
        if (kind == InputControls::Kind::Unknown) {
            Log::Warning("Input action " + name_ + ": unknown control \"" + b.path + "\"; binding ignored");
            continue;
        }
        controls_.push_back(kind);
    }
}

InputControlReading InputAction::ReadControls() const {
    // The first actuated control gives the value; with none actuated, the first control's resting value.
    InputControlReading out;
    bool haveRest = false;
    for (InputControls::Kind kind : controls_) {
        InputControlReading r = InputControls::Read(kind);
        if (r.actuated) return r;
        if (!haveRest) {
            out = r;
            haveRest = true;
        }
    }
    return out;
}

InputActionContext InputAction::Context(InputActionPhase phase) const {
    return InputActionContext{this, phase, last_.button, last_.vector};
}

bool InputAction::Update() {
    // Held as a local because map_ itself may be gone once a listener has run.
    std::weak_ptr<int> alive = map_->life();
    canceledThisStep_ = pressedThisStep_ = releasedThisStep_ = false;
    InputControlReading now = ReadControls();
    // Compared before last_ is overwritten; last_ must in turn be set before any post, since
    // Context reads it.
    bool changed = now.button != last_.button || now.vector != last_.vector;
    last_ = now;
    auto post = [&](const Event<const InputActionContext&>& e, InputActionPhase phase) {
        InputActionContext ctx = Context(phase);  // a copy: the action may be gone when listeners return
        e.Post(ctx);
        return !alive.expired();
    };

    if (type_ == InputActionType::PassThrough) {
        inProgress_ = now.actuated;
        return changed ? post(performed, InputActionPhase::Performed) : true;
    }
    if (now.actuated && !inProgress_) {
        // State is set before posting, so listeners see the press and nothing is written to an
        // action they may have deleted.
        inProgress_ = true;
        pressedThisStep_ = true;
        if (!post(started, InputActionPhase::Started)) return false;
        return post(performed, InputActionPhase::Performed);
    }
    if (now.actuated && inProgress_) {
        // For a Value action, a press at (10, 20) posts started and performed, a move to (12, 20)
        // posts performed again, and a release posts canceled. A held Button posts nothing here.
        if (type_ == InputActionType::Value && changed) return post(performed, InputActionPhase::Performed);
        return true;
    }
    if (!now.actuated && inProgress_) {
        inProgress_ = false;
        canceledThisStep_ = releasedThisStep_ = true;
        return post(canceled, InputActionPhase::Canceled);
    }
    return true;
}

void InputAction::CancelIfInProgress() {
    // PassThrough has no canceled event, so its flag is simply cleared.
    if (!inProgress_ || type_ == InputActionType::PassThrough) {
        inProgress_ = false;
        return;
    }
    inProgress_ = false;
    InputActionContext ctx = Context(InputActionPhase::Canceled);
    canceled.Post(ctx);
}

void InputAction::ResetState() {
    // With inProgress_ cleared, a control already held when the map is enabled counts as a new
    // press on the next Update.
    last_ = InputControlReading{};
    inProgress_ = canceledThisStep_ = pressedThisStep_ = releasedThisStep_ = false;
}

}  // namespace engine
