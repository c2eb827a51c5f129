/*
 * Picks the frame delta: unscaled for Unscaled, scaled for any other mode.
 */
#include "engine/anim/TimeMode.h"

#include "engine/core/Time.h"

namespace engine {

float DeltaFor(TimeMode mode) {
    return mode == TimeMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

}  // namespace engine
