#pragma once

namespace engine {

// Implemented by components that want the press, drag and release of touch 0 on a 2D collider of their
// object: `class Door : public engine::Component, public engine::PointerHandler`. Only live components are
// told. Per step: OnMouseDown on the step the finger lands on the collider; OnMouseDrag on every later step
// it is held, wherever it is; on the lifting step OnMouseUp, then OnMouseUpAsButton when it lifts over the
// same object. A cancelled touch gets OnMouseUp only.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
