#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/motion/DragToRotate.h"

namespace game {

// An arrow of the sundial: it turns about its centre with the finger; it points right when the marker at
// its tip lies on its target mark. Turning goes on after the puzzle is solved.
class Puzzle15_Arrow : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(Puzzle15_Arrow)

    engine::Ref<Password> thisPuzzle;
    DragToRotate thisDragToRotate;
    engine::Ref<engine::GameObject> thisTran;  // its own object, taken at start
    engine::Ref<engine::GameObject> thisRootPoint;
    engine::Ref<engine::GameObject> thisTargetPoint;
    engine::Ref<engine::Camera> thisCamera;
    engine::AudioClip* auMouseDown = nullptr;
    engine::AudioClip* auMouseUp = nullptr;

    // The turning marker lies strictly within 0.4 of the fixed one.
    bool isCorrectPos() const;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
