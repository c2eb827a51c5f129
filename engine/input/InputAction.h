#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControls.h"

namespace engine {

class InputActionMap;

// A named action of a map, fed by its bindings once per step while its map is enabled.
class InputAction {
  public:
    InputAction(InputActionMap* map, std::string name, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    InputActionMap* actionMap() const { return map_; }
    bool enabled() const;
    InputActionPhase phase() const;
    bool inProgress() const { return inProgress_; }

    // The bound controls' value now: pressed, or the pointer position.
    template <class T>
    T ReadValue() const {
        return Context(phase()).ReadValue<T>();
    }
    bool WasPressedThisStep() const { return pressedThisStep_; }
    bool WasReleasedThisStep() const { return releasedThisStep_; }

    Event<const InputActionContext&> started;
    Event<const InputActionContext&> performed;
    Event<const InputActionContext&> canceled;

    std::string id;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = true;
    std::vector<InputBinding> bindings;

    // Engine side: resolve the bindings' controls once they are all read.
    void ResolveBindings();
    // Read the controls and post what changed. Returns false if a listener deleted the set.
    bool Update();
    // Cancel an action in progress (its map is being disabled).
    void CancelIfInProgress();
    void ResetState();

  private:
    InputActionContext Context(InputActionPhase phase) const;
    InputControlReading ReadControls() const;

    InputActionMap* map_;
    std::string name_;
    InputActionType type_;
    std::vector<InputControls::Kind> controls_;
    InputControlReading last_;
    bool inProgress_ = false;
    bool canceledThisStep_ = false;
    bool pressedThisStep_ = false;
    bool releasedThisStep_ = false;
};

}  // namespace engine
