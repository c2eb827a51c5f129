/*
 * Names the stages a finger's touch can be in during a step.
 */
#pragma once

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
