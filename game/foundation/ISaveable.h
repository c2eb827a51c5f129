#pragma once

namespace game {

// A player record that persists itself.
class ISaveable {
  public:
    virtual ~ISaveable() = default;
    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void ReNew() = 0;
    virtual void Delete() = 0;
};

}  // namespace game
