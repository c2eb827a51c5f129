#pragma once

namespace game {

// Whether a touch lands on screen UI, so hot-spots under buttons ignore it. Stateless.
class UITouchCheck {
  public:
    // False without a UI event system in the loaded scenes: taps then go through to the world.
    static bool IsPointerOverUIObject();
};

}  // namespace game
