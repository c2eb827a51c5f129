#pragma once

namespace game {

// A hot-spot's close-up: switched on by a tap, off by the exit button or a door being disabled.
class ICameraZoom {
  public:
    virtual ~ICameraZoom() = default;
    virtual void CameraZoom() = 0;
    virtual void CameraExit() = 0;
};

}  // namespace game
