#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/puzzles/motion/MovingObjWithDrag.h"

namespace game {

// A drag controller on an object of its own: forwards the engine's press, drag and release on the
// object's collider to its record and tells listeners (a puzzle's CheckFinish) after each press and
// release it forwarded.
class MovingObjWithDragBehaviour : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(MovingObjWithDragBehaviour)

    MovingObjWithDrag thisMovingObj;
    engine::Ref<engine::GameObject> thisTran;  // the dragged object; its own object when left empty
    bool isAllowDragging = true;
    engine::Event<> OnMouseUpEvent;
    engine::Event<> OnMouseDownEvent;

    // The dragged object's x and y; writing puts it at (x, y, 0).
    engine::Vector2 vPOS() const;
    void vPOS(engine::Vector2 value);

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
