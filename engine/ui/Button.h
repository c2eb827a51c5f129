#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A clickable UI element. A click is a press and a release on the same button (the nearest enabled button
// above the front-most element hit), raised on release while the button and every canvas group above it
// are interactable. With a target graphic, the button tints it by its state.
class Button : public Component {
  public:
    ENGINE_TYPE_NAME(Button)

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    // Enabled on an active object, interactable, and not held off by a canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Engine side: the event system's press state.
    bool pressed_ = false;

  private:
    void ApplyTint();
};

}  // namespace engine
