#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "game/puzzles/motion/DragToRotate.h"

namespace game {

// A drag-rotation controller on an object of its own: forwards the engine's press, drag and release on the
// object's collider to its record while the game state is Running, with a touch sound at the press.
class DragToRotateBehaviour : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(DragToRotateBehaviour)

    DragToRotate thisDragToRotate;
    engine::Ref<engine::GameObject> thisTran;  // the turned object; its own object when left empty
    engine::Ref<engine::Camera> thisCamera;
    engine::AudioClip* auTouching = nullptr;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
