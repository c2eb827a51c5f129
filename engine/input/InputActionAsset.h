#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

// An action-based input set read from JSON: {"name", "maps": [{"name", "id", "actions": [{"name", "type",
// "id", "expectedControlType", ...}], "bindings": [{"path", "action", "interactions", ...}]}]}.
// Bindings name their action by name or id. Unknown controls, interactions and processors are reported
// once and left out; a document that is not such a set is refused.
class InputActionAsset {
  public:
    InputActionAsset() = default;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Null (with `error` set and one log line) when the text is not an action set.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string& error);
    static std::unique_ptr<InputActionAsset> LoadFromFile(const std::string& path, std::string& error);

    const std::string& name() const { return name_; }
    int version() const { return version_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    // "Map/Action", or an action name searched in every map.
    InputAction* FindAction(std::string_view path) const;

    bool enabled() const;  // every map enabled
    void Enable();
    void Disable();

  private:
    std::string name_;
    int version_ = 0;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
