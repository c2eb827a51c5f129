#pragma once

namespace game {

// Something the player taps.
class IClick {
  public:
    virtual ~IClick() = default;
    virtual void OnClicked() = 0;
};

}  // namespace game
