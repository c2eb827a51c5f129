/*
 * Adds up frame time until a stop value is reached.
 */
#include "game/world/CountTime.h"

#include "engine/content/FieldVisitor.h"

namespace game {

void CountTime::Step(float deltaTime) {
    if (isInGame || iCountTime >= fSetTimeToStop) return;
    iCountTime += deltaTime;
    // With a stop of 1 and frames of 0.4, the third call reaches 1.2 and sets the flag.
    if (iCountTime >= fSetTimeToStop) isInGame = true;
}

void CountTime::VisitFields(engine::FieldVisitor& v) {
    v("fSetTimeToStop", fSetTimeToStop);
}

}  // namespace game
