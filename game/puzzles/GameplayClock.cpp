/*
 * Forwards the chapter controller's isInGame flag, so Password need not include the controller's
 * header.
 */
#include "game/puzzles/GameplayClock.h"

#include "game/world/MainCode_Gameplay.h"

namespace game {

bool GameplayClock::IsInGame() {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    return gameplay && gameplay->thisCountTime.isInGame;
}

}  // namespace game
