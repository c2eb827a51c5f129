#pragma once
#include <cstdint>
#include <functional>

#include "engine/content/EnumInfo.h"

namespace game {

// The one process-wide game state. World input acts only while it is Running; it survives scene changes.
class GameLoop {
  public:
    enum class STATE : int32_t {
        Loading = 0,
        Running = 1,
        ShowingUI = 2,
        Pausing = 3,
        Puzzle = 4,
        Dialog = 5,
        Cutscene = 6,
    };

    static STATE Current();
    static STATE Previous();
    // The only way to change the state; setting the current state again does nothing at all.
    static void SetState(STATE newState);
    static const char* NameOf(STATE state);

    // Extension points, assignable by anyone and called inside SetState: exit, enter, then changed.
    static std::function<void(STATE)> OnStateExit;
    static std::function<void(STATE)> OnStateEnter;
    static std::function<void()> OnGameStateChanged;

    static void Reset();  // back to Loading, no notifications
};

}  // namespace game

ENGINE_ENUM(game::GameLoop::STATE, {"Loading", 0}, {"Running", 1}, {"ShowingUI", 2}, {"Pausing", 3},
            {"Puzzle", 4}, {"Dialog", 5}, {"Cutscene", 6})
