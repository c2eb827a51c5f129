#pragma once

namespace game {

// The lamp-order rule on plain positions: the lamps must be lit in the order of one list, and one wrong lamp
// spoils the attempt until every lamp has gone out again.
namespace Puzzle171Rules {

enum class Outcome {
    Lit,     // the right lamp, more to go
    Wrong,   // not the lamp this position asks for, or the attempt was already spoilt
    Solved,  // the right lamp, and it was the last one
};

struct Step {
    int iIndex = -1;  // the position of the lamp lit last
    Outcome outcome = Outcome::Lit;
};

// Lighting one more lamp. `iIndex` is the position of the lamp lit last (-1 for none), `lampAt` the lit
// lamp's place in the order (-1 when it is in no place), `count` the number of lamps in the order and
// `spoilt` whether this attempt already had a wrong lamp.
Step LightLamp(int iIndex, int lampAt, int count, bool spoilt);

// The attempt is complete: no wrong lamp and the last position reached.
bool IsOrderComplete(int iIndex, int count, bool spoilt);

}  // namespace Puzzle171Rules

}  // namespace game
