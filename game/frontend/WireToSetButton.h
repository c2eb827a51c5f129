#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// Wires a screen button to its controller's one handler, which is told which button was clicked. A button
// left unset in the scene is skipped; the listener dies with the controller.
template <class Controller>
void WireToSetButton(Controller* controller, const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    if (!b) return;
    engine::Ref<engine::Button> clicked = b;
    b->onClick.Subscribe(controller, b, [controller, clicked] { controller->SetButton(clicked.get()); });
}

}  // namespace game
