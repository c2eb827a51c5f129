#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

// A named group of actions enabled and disabled together. While enabled it is updated at the input phase
// of every step, after the devices and before UI events.
class InputActionMap {
  public:
    explicit InputActionMap(std::string name);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    std::string id;

    InputAction* AddAction(std::string name, InputActionType type);
    InputAction* FindAction(std::string_view nameOrId) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    bool enabled() const { return enabled_; }
    void Enable();
    // Actions in progress are canceled, so listeners never wait for a release that will not come.
    void Disable();

    // Engine side.
    std::weak_ptr<int> life() const { return life_; }
    bool Update();  // false when a listener deleted the map
    // The system forgot every map (tests starting over): read as disabled, without callbacks.
    void Forget() { enabled_ = false; }

  private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
