#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/puzzles/motion/MovingObjWithDrag.h"

namespace game {

class Puzzle13Code;

// A torch of the fountain altar: it follows the finger while its puzzle is unsolved and, when let go within
// reach of a pedestal, stands on the nearest one.
class Puzzle13_Torche : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(Puzzle13_Torche)

    engine::Ref<Puzzle13Code> thisPuzzle;
    MovingObjWithDrag thisDraggingObj;
    engine::Ref<engine::GameObject> thisCorrectStonePedestal;
    engine::Ref<engine::GameObject> thisTran;  // its own object, taken at start
    float fminDistance = 2.0f;
    engine::AudioClip* auMouseDown = nullptr;
    engine::AudioClip* auMouseUp = nullptr;

    // Strictly within 0.2 of its own pedestal.
    bool isCorrectPos() const;
    // Onto the nearest pedestal when it lies at most fminDistance away (z 0); else where it was dropped.
    void UpdatePos();

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
