#pragma once

namespace engine {

class InputActionMap;

// Keeps the enabled action maps and updates them once per step at the input phase.
class InputActionSystem {
  public:
    static void Add(InputActionMap* map);
    static void Remove(InputActionMap* map);
    static int enabledMapCount();
    static void Update();
    static void Reset();
};

}  // namespace engine
