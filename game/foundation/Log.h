#pragma once
#include <string_view>

namespace game {

// The game's diagnostic call: prints to the engine log only while the data manager's debug-log switch is on.
class Log {
  public:
    static void Info(std::string_view message);
    static bool IsOn();
};

}  // namespace game
