#pragma once

namespace engine {

// Waiting: enabled and not actuated. Started/Performed: actuated. Canceled: released on this step.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Button: started and performed on press, canceled on release. Value: the same, plus performed on every
// change while actuated. PassThrough: performed on every change, never started or canceled.
enum class InputActionType { Button, Value, PassThrough };

}  // namespace engine
