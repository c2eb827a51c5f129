#include "game/puzzles/chapter1/Puzzle171Rules.h"

namespace game::Puzzle171Rules {

Step LightLamp(int iIndex, int lampAt, int count, bool spoilt) {
    Step step;
    step.iIndex = iIndex + 1;
    // Once spoilt, a later lamp that happens to match its position must not complete a wrong order.
    if (spoilt || lampAt < 0 || lampAt != step.iIndex || step.iIndex >= count)
        step.outcome = Outcome::Wrong;
    else if (step.iIndex == count - 1)
        step.outcome = Outcome::Solved;
    else
        step.outcome = Outcome::Lit;
    return step;
}

bool IsOrderComplete(int iIndex, int count, bool spoilt) {
    return !spoilt && count > 0 && iIndex == count - 1;
}

}  // namespace game::Puzzle171Rules
